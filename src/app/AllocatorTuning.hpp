#pragma once

// Keeps large freed blocks in the heap instead of returning them to the system. A software
// renderer (llvmpipe: machines without a working GPU driver) allocates buffers of several MiB
// for every frame it rasterises and frees them when the frame is done. By default glibc serves
// such blocks with mmap and trims the heap's top after every frame, so each frame faults every
// page of them in afresh: measured here, a frame of 100 cells took 61 ms that way and 19 ms with
// the blocks kept. Call once at start-up, before any window opens; a no-op away from glibc.
void keepLargeBlocksInTheHeap();
