// Where the game finds its files: the saved game's folder by the desktop's rule and by the
// phone's (SDL's own folder for the app, tried here on the desktop), and the scene data read
// through whatever reader the app installs, SDL's for the phone.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "../support/GameFixture.h"
#include "app/PackageFiles.h"
#include "app/Paths.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace {

using app::dataDir;
using app::DataFolderRule;

using Variables = std::map<std::string, std::optional<std::string>>;

// Sets the variables for one case and puts the old values back afterwards.
class Environment {
public:
    explicit Environment(const Variables& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            set(name, value);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) set(name, value);
    }

private:
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

TEST(DataFolder, TheDesktopKeepsItsFolderAndTheCommandLineWinsEverywhere) {
    struct Case {
        const char* name;
        std::optional<std::string> dataDirVariable, xdg, home, commandLine;
        std::string folder;
    };
    const Case cases[] = {
        {"the command line first", "/d", "/x", "/h", "/cli", "/cli"},
        {"then ROBOCAR_DATA_DIR", "/d", "/x", "/h", std::nullopt, "/d"},
        {"then XDG_DATA_HOME", std::nullopt, "/x", "/h", std::nullopt, "/x/robocar-patrol"},
        {"then the home folder", std::nullopt, std::nullopt, "/h", std::nullopt,
         "/h/.local/share/robocar-patrol"},
        {"empty counts as unset", "", "", "/h", std::nullopt, "/h/.local/share/robocar-patrol"},
        {"a relative XDG_DATA_HOME counts as unset", std::nullopt, "rel/x", "/h", std::nullopt,
         "/h/.local/share/robocar-patrol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Environment env(Variables{
            {"ROBOCAR_DATA_DIR", c.dataDirVariable}, {"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}});
        EXPECT_EQ(dataDir(c.commandLine, DataFolderRule::Desktop), c.folder);
    }
    Environment env(Variables{{"ROBOCAR_DATA_DIR", "/d"}});
    EXPECT_EQ(dataDir("/cli", DataFolderRule::Phone), "/cli");
}

// With no home known the save goes under the current folder, by its full path, and the
// game says so in one line.
TEST(DataFolder, WithNoHomeTheLogSaysWhereTheSaveGoes) {
    const std::filesystem::path expected =
        std::filesystem::current_path() / ".local" / "share" / "robocar-patrol";
    for (const std::optional<std::string>& home : {std::optional<std::string>(), {"rel/h"}}) {
        Environment env(Variables{
            {"ROBOCAR_DATA_DIR", std::nullopt}, {"XDG_DATA_HOME", "rel/x"}, {"HOME", home}});
        platform::LogCapture log;
        EXPECT_EQ(dataDir(std::nullopt, DataFolderRule::Desktop), expected);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("the save goes to " + expected.string()));
    }
}

TEST(DataFolder, ThePhoneSavesInTheFolderSdlMakesForTheApp) {
    const auto xdg = freshFolder();
    // The desktop's variables mean nothing to the phone's rule.
    Environment env(Variables{{"XDG_DATA_HOME", xdg.string()}, {"ROBOCAR_DATA_DIR", "/d"}});
    const auto folder = dataDir(std::nullopt, DataFolderRule::Phone);
    EXPECT_EQ(folder, xdg / "robocar-patrol" / "robocar-patrol" / "");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(dataDir(std::nullopt, DataFolderRule::Desktop), "/d");
    std::filesystem::remove_all(xdg);
}

// Files held in memory, as a package that is not a folder.
class MemoryFiles final : public platform::AssetFiles {
public:
    std::map<std::filesystem::path, std::string> files;
    std::optional<std::string> read(const std::filesystem::path& file) const override {
        const auto it = files.find(file);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool exists(const std::filesystem::path& file) const override { return files.contains(file); }
};

// Scenes and templates come only from the installed reader, never from the folder beside it.
class InstalledFiles : public testing_support::GameFixture {
protected:
    void SetUp() override {
        platform::installAssetFiles(memory);
        GameFixture::SetUp();
    }
    void TearDown() override { platform::installAssetFiles(platform::folderFiles()); }
    MemoryFiles memory;
};

TEST_F(InstalledFiles, EveryLoadGoesThroughTheInstalledReader) {
    memory.files[assets.dir() / "scenes" / "Packed.json"] =
        R"({"objects": [{"id": 1, "name": "FromThePackage"}]})";
    memory.files[assets.dir() / "resources" / "Spark.json"] = R"({"id": 1, "name": "Spark"})";
    engine().loadSceneNow("Packed");
    ASSERT_EQ(engine().objects().size(), 1u);
    EXPECT_EQ(engine().objects().front()->name(), "FromThePackage");
    ASSERT_NE(engine().instantiate("Spark", {}, {}), nullptr);

    assets.writeScene("OnDisk", {{"objects", nlohmann::json::array()}});
    try {
        engine().loadSceneNow("OnDisk");
        ADD_FAILURE() << "a scene outside the package loaded";
    } catch (const platform::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("OnDisk.json: cannot be read"), std::string::npos)
            << e.what();
    }
}

// SDL's reader, the phone's: a scene loads through it, and every byte of a file comes through.
TEST(PackageFiles, ReadsWholeFilesAndKnowsWhichAreThere) {
    const app::PackageFiles package;
    platform::installAssetFiles(package);
    {
        auto store = platform::PreferenceStore::inMemory();
        app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
        run.engine().loadSceneNow("MainMenu");
        EXPECT_NE(run.engine().findByName("Canvas"), nullptr);
    }
    platform::installAssetFiles(platform::folderFiles());

    const testing_support::TempAssets folder;
    const auto file = folder.dir() / "bytes.bin";
    std::string bytes{'a', '\0', 'b', '\xff', '\n'};
    bytes += std::string(40000, 'x');  // more than one read's buffer
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(package.read(file), bytes);
    EXPECT_TRUE(package.exists(file));
    EXPECT_FALSE(package.exists(folder.dir() / "none.json"));
    EXPECT_EQ(package.read(folder.dir() / "none.json"), std::nullopt);
}

}  // namespace
