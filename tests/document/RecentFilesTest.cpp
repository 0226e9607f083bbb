// The recently used files: newest first, each once, at most eight, and a stored list cleaned on reading.
#include "TavikRecentFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tFiles = std::vector<std::string>;

// Builds paths /p/first.kelvarion3d through /p/last.kelvarion3d, both ends included, in rising
// order; for example Numbered(1, 3) gives three names.
tFiles Numbered(int first, int last) {
    tFiles files;
    for (int i = first; i <= last; ++i) files.push_back("/p/" + std::to_string(i) + ".kelvarion3d");
    return files;
}

TEST(RecentFiles, NewestComesFirstAndAReopenedFileMovesToTheFront) {
    tRecentFiles recent;
    recent.Add("/a");
    recent.Add("/b");
    recent.Add("/c");
    EXPECT_EQ(recent.Entries(), (tFiles{"/c", "/b", "/a"}));
    // Adding a listed name moves it to the front instead of adding a second copy.
    recent.Add("/a");
    EXPECT_EQ(recent.Entries(), (tFiles{"/a", "/c", "/b"}));
    // An empty name is ignored.
    recent.Add("");
    EXPECT_EQ(recent.Entries().size(), 3u);
}

TEST(RecentFiles, KeepsTheEightNewestAndDropsTheOldest) {
    tRecentFiles recent;
    // Ten names are added; the newest eight stay, from 10 down to 3, and 1 and 2 are dropped.
    for (const std::string& file : Numbered(1, 10)) recent.Add(file);
    ASSERT_EQ(recent.Entries().size(), tRecentFiles::kMaxEntries);
    EXPECT_EQ(recent.Entries().front(), "/p/10.kelvarion3d");
    EXPECT_EQ(recent.Entries().back(), "/p/3.kelvarion3d");
    // Re-adding a listed file at the limit drops nothing else.
    recent.Add("/p/3.kelvarion3d");
    EXPECT_EQ(recent.Entries().size(), 8u);
    EXPECT_EQ(recent.Entries()[1], "/p/10.kelvarion3d");
}

TEST(RecentFiles, RemoveAndClear) {
    tRecentFiles recent(tFiles{"/a", "/b", "/c"});
    // Remove reports whether the name was listed; a second removal finds nothing.
    EXPECT_TRUE(recent.Remove("/b"));
    EXPECT_FALSE(recent.Remove("/b"));
    EXPECT_EQ(recent.Entries(), (tFiles{"/a", "/c"}));
    recent.Clear();
    EXPECT_TRUE(recent.Entries().empty());
}

TEST(RecentFiles, AStoredListIsCleanedUp) {
    struct tCase {
        const char* Name;
        tFiles Stored;
        tFiles Expected;
    };
    // Reading a stored list keeps its order and the first of any repeats, drops empty names, and
    // only then cuts to eight. In the last case the three /x count once, so all seven other names
    // fit.
    const tCase cases[] = {
        {"empty", {}, {}},
        {"order kept", {"/b", "/a"}, {"/b", "/a"}},
        {"empty names dropped", {"", "/a", ""}, {"/a"}},
        {"later repeats dropped", {"/a", "/b", "/a"}, {"/a", "/b"}},
        {"cut to eight", Numbered(1, 12), Numbered(1, 8)},
        {"repeats do not use up places", {"/x", "/x", "/x", "/1", "/2", "/3", "/4", "/5", "/6", "/7"},
         {"/x", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(tRecentFiles(c.Stored).Entries(), c.Expected);
    }
}

} // namespace
