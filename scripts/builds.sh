# The two builds every test runs in, defined once for the test command and the soak (sourced by
# both, with $root set to the repository): a Release build, and one with the address and
# undefined-behaviour sanitizers.
test_builds=(release sanitize)

# The build folder of a test build.
test_build_dir() {
  echo "$root/build/test-$1"
}

# Configures the test build named $1 if need be, and builds it.
build_for_tests() {
  local options
  case "$1" in
    release) options=(-DCMAKE_BUILD_TYPE=Release) ;;
    # Neither the benchmarks nor the asset generator runs in a test. The tests are the Release
    # build's, built before this one: compiled there, linked here with the sanitized game. Line
    # tables are all the sanitizers' reports need, at a fraction of full debugging information's
    # cost. Each library is compiled as one file, in half the time: the Release build compiles
    # every file alone, and finds what one file forgets to include.
    sanitize) options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZYMORA_SANITIZE=ON
                       -DCMAKE_UNITY_BUILD=ON -DZYMORA_BENCHMARKS=OFF
                       -DZYMORA_TOOLS=OFF "-DZYMORA_TESTS_FROM=$(test_build_dir release)") ;;
    *) echo "no test build named $1" >&2; return 2 ;;
  esac
  cmake -S "$root" -B "$(test_build_dir "$1")" -G Ninja "${options[@]}" > /dev/null
  cmake --build "$(test_build_dir "$1")"
}
