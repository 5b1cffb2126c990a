#pragma once

#include <filesystem>
#include <string>

namespace kelvox {

// The path under which the program reads a file or folder that it names
// relative to the working directory ("help1.txt", "./samples"): the name
// itself when it exists there; otherwise the same name below dataFolder (the
// data an installed program brings along) when it exists there; otherwise the
// name itself again, so that the failure names what the user looks for.
std::string DataPath(const std::string& name, const std::filesystem::path& dataFolder);

// The name of a text's translation: "help1.txt" in "de" is "help1.de.txt".
// English, the language of the originals, gives the name itself.
std::string TranslatedFileName(const std::string& name, const std::string& language);

// As DataPath, for a text that may have a translation: the translation into
// `language` where the look-up finds one, else the original.
std::string TranslatedDataPath(const std::string& name, const std::string& language,
                               const std::filesystem::path& dataFolder);

}  // namespace kelvox
