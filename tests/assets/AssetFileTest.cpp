/*
 * Checks how a path is judged before an asset is loaded from it, and what the player is told when
 * an image cannot be used. The fixture lays out real files, folders, FIFOs and links in a
 * temporary folder, and both tests look them up by name through at().
 */
#include "assets/AssetFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder with one of every kind of thing that can lie at an asset's path.
class AssetFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears what an earlier run with the same process id may have left: mkfifo and
        // create_symlink fail on a name that is taken.
        fs::remove_all(root);
        fs::create_directories(root / "folder.png");
        std::ofstream(root / "file.png") << "not really an image";
        ASSERT_EQ(mkfifo((root / "fifo.png").c_str(), 0600), 0);
        fs::create_symlink(root / "file.png", root / "link-to-file.png");
        fs::create_symlink(root / "fifo.png", root / "link-to-fifo.png");
        // The link's target is never created; making a link does not need it to exist.
        fs::create_symlink(root / "nowhere.png", root / "dangling.png");
    }
    void TearDown() override { fs::remove_all(root); }

    std::string at(const char* name) const { return (root / name).string(); }

    // The process id keeps test programs that run at the same time out of each other's folder.
    // Tests in one process share the path, so each one sets it up and removes it.
    const fs::path root =
        fs::temp_directory_path() / ("zymora-asset-files-" + std::to_string(getpid()));
};

TEST_F(AssetFileTest, OnlyARegularFileIsAnAssetFileAndNothingIsOpenedToTell) {
    const struct {
        const char* name;
        AssetFileKind kind;
    } cases[] = {
        {"file.png", AssetFileKind::File},
        {"link-to-file.png", AssetFileKind::File},
        {"folder.png", AssetFileKind::NotAFile},
        {"fifo.png", AssetFileKind::NotAFile},
        {"link-to-fifo.png", AssetFileKind::NotAFile},
        {"missing.png", AssetFileKind::Missing},
        {"dangling.png", AssetFileKind::Missing},
    };
    for (const auto& c : cases) {
        // A FIFO with no writer would block an open for good: the test would hang here.
        EXPECT_EQ(assetFileKind(at(c.name)), c.kind) << c.name;
        EXPECT_EQ(isAssetFile(at(c.name)), c.kind == AssetFileKind::File) << c.name;
    }
}

TEST_F(AssetFileTest, TheImageLineSaysWhetherTheFileIsMissingOrUnreadable) {
    EXPECT_EQ(imageProblem(at("missing.png")),
              "zymora: cannot find " + at("missing.png") +
                  "; start the game with its launcher, zymora, or from the folder that holds "
                  "img/, font/ and song/");
    // A folder and a FIFO get the same line as a broken image: something is there, so the advice
    // is to rebuild, not to start from another folder.
    for (const char* present : {"file.png", "folder.png", "fifo.png"}) {
        EXPECT_EQ(imageProblem(at(present)),
                  "zymora: " + at(present) +
                      " is not a readable image; rebuild the assets with bash "
                      "tools/make_assets.sh, or reinstall the game");
    }
}

} // namespace
