/*
 * Checks three helpers against the account running the tests: one finds the home folder, one
 * expands a typed tilde, and one shortens a path for display.
 */
#include "platform/desktop/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;

TEST(UserFolders, TheHomeFolderIsHome)
{
    EXPECT_EQ(homeFolder(), FilePath(qgetenv("HOME")).standardized());
}

TEST(UserFolders, ATildeExpandsLikeAShellWithoutRunningOne)
{
    const QString home = homeFolder().toString();
    const struct passwd *root = ::getpwnam("root");
    ASSERT_TRUE(root);
    // getpwnam returns storage that a later passwd lookup may overwrite, so the text is copied
    // before expandTilde runs.
    const QString rootHome = QString::fromLocal8Bit(root->pw_dir);
    const struct {
        QString typed;
        QString expected;
    } cases[] = {
        {"~", home},
        {"~/", home + "/"},
        {"~/Documentos/x", home + "/Documentos/x"},
        {"~root", rootHome},
        {"~root/etc", rootHome + "/etc"},
        {"~no-such-user-here/x", "~no-such-user-here/x"},
        {"~$(touch pwned)", "~$(touch pwned)"},
        {"/abs/~", "/abs/~"},
        {"rel", "rel"},
        {"", ""},
    };
    for (const auto &row : cases)
        EXPECT_EQ(expandTilde(row.typed), row.expected) << row.typed.toStdString();
}

TEST(UserFolders, HomeIsAbbreviatedToATilde)
{
    const FilePath home = homeFolder();
    EXPECT_EQ(abbreviateHome(home), QStringLiteral("~"));
    EXPECT_EQ(abbreviateHome(home.child(QByteArray("a/b"))), QStringLiteral("~/a/b"));
    // With a home of /home/u this is /home/uextra, a sibling: a bare prefix comparison without a
    // check for the separator would shorten it to "~extra", which names another user's home.
    EXPECT_EQ(abbreviateHome(FilePath(home.bytes() + "extra")), FilePath(home.bytes() + "extra").toString());
    EXPECT_EQ(abbreviateHome(FilePath("/etc")), QStringLiteral("/etc"));
}
