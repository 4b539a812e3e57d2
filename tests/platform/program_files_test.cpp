// The files the game reads at run time travel with it: the build puts them beside the program,
// and the program takes them from there before any system folder.
#if ZR_WINDOW_LIBRARY
#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/program_files.h"
#include "engine/render/renderer.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path program_folder() {
  char* base = SDL_GetBasePath();
  fs::path folder = base ? base : "";
  SDL_free(base);
  return folder;
}

TEST(ProgramFiles, AFileBesideTheProgramWinsOverTheOneInItsSystemFolder) {
  const fs::path folder = program_folder();
  ASSERT_FALSE(folder.empty()) << SDL_GetError();
  const fs::path beside = folder / "zr-program-files-test.ttf";
  std::ofstream(beside) << "font";
  EXPECT_EQ(fs::path(engine::beside_program_or("/usr/share/fonts/zr-program-files-test.ttf")),
            beside);
  fs::remove(beside);
  // Without it, the system's stands; so does a folder of that name, which is no file.
  EXPECT_EQ(engine::beside_program_or("/usr/share/fonts/zr-program-files-test.ttf"),
            "/usr/share/fonts/zr-program-files-test.ttf");
  fs::create_directory(beside);
  EXPECT_EQ(engine::beside_program_or("/usr/share/fonts/zr-program-files-test.ttf"),
            "/usr/share/fonts/zr-program-files-test.ttf");
  fs::remove(beside);
}

#ifdef ZOMBIERUN_EXE
TEST(ProgramFiles, TheBuildPutsTheGamesFontAndTheLicencesOfWhatItTakesBesideTheGame) {
  const fs::path folder = fs::path(ZOMBIERUN_EXE).parent_path();
  const fs::path font = folder / fs::path(engine::Renderer::kFontPath).filename();
  ASSERT_TRUE(fs::is_regular_file(font)) << font;
  EXPECT_EQ(contents(font), contents(engine::Renderer::kFontPath));
  // The font, and the libraries compiled in from their headers.
  const struct {
    const char* package;
    const char* project;
  } licences[] = {
      {"fonts-dejavu-core", "DejaVu"},
      {"libcli11-dev", "CLI11"},
      {"nlohmann-json3-dev", "nlohmann"},
      {"libstb-dev", "stb"},
  };
  for (const auto& l : licences) {
    const fs::path file = folder / "licences" / (std::string(l.package) + ".txt");
    EXPECT_NE(contents(file).find(l.project), std::string::npos) << file;
  }
}
#endif

}  // namespace
#endif
