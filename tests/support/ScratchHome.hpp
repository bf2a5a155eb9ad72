#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Keeps, in the config home configHome (what XDG_CONFIG_HOME names), the mark a player leaves once
// through the guide, so that games started with it play at once.
inline void markGuideSeen(const std::string& configHome) {
    std::filesystem::create_directories(configHome + "/zymora");
    std::ofstream(configHome + "/zymora/guide") << "seen\n";
}

// Points XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_STATE_HOME at folders of a fresh temporary one for
// as long as it lives; then removes it with all it holds, and puts back those variables and HOME
// as they were.
class ScratchHome {
  public:
    ScratchHome() {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zymora-home-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            root = pattern;
            setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
            setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
        }
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    ~ScratchHome() {
        for (const auto& [name, value] : saved) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
        if (!root.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        }
    }

    void markGuideSeen() const { ::markGuideSeen(root + "/config"); }

    std::string dataFolder() const { return root + "/data/zymora"; }
    std::string configFolder() const { return root + "/config/zymora"; }
    std::string stateFolder() const { return root + "/state/zymora"; }

    std::string root;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
