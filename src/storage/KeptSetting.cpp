/*
 * Links each named setting to its file in the config folder. Reading passes a file's text to the
 * caller's accept; writing takes the file's lock, then replaces the file. Either way a failure
 * ends as one line on errors, and nothing is returned to the caller.
 */
#include "storage/KeptSetting.hpp"

#include "storage/KeptFile.hpp"
#include "storage/XdgFolders.hpp"

#include <optional>

void readSetting(const std::string& name, const std::string& what, std::size_t maxBytes,
                 const std::function<std::string(const std::string& text)>& accept,
                 std::ostream& errors) {
    const std::optional<std::string> folder = gameConfigFolder();
    if (!folder) {
        return;
    }
    const std::string path = *folder + "/" + name;
    const KeptFileText file = readKeptFile(path, maxBytes);
    // A missing file has neither text nor problem, so accept is not called and nothing is printed.
    const std::string problem = file.text ? accept(*file.text) : file.problem;
    if (!problem.empty()) {
        errors << "zymora: ignoring " << what << " in " << path << ": " << problem << '\n';
    }
}

void keepSetting(const std::string& name, const std::string& what, const std::string& text,
                 std::ostream& errors) {
    const std::optional<std::string> folder = gameConfigFolder();
    if (!folder) {
        errors << "zymora: cannot keep " << what
               << ": neither XDG_CONFIG_HOME nor HOME names a folder\n";
        return;
    }
    // Stays in scope until the function returns, so the lock covers the whole replacement below.
    const KeptFileLock lock(*folder, name);
    if (!lock.held()) {
        errors << "zymora: cannot keep " << what << " in " << *folder << ": " << lock.problem()
               << '\n';
    } else if (const std::optional<std::string> failed = replaceKeptFile(*folder, name, text)) {
        errors << "zymora: cannot keep " << what << ": " << *failed << '\n';
    }
}
