#include "platform/ui/singleinstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// Run by the test below in a second process: exits 1 when it finds the first copy.
TEST(SingleInstanceChild, DISABLED_ReportsThePreviousInstance) {
    const QString folder = qEnvironmentVariable("EXAMINER_INSTANCE_FOLDER");
    std::exit(SingleInstance::previousInstance(folder) ? 1 : 0);
}

int childFinds(const QString& folder) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("EXAMINER_INSTANCE_FOLDER"), folder);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=SingleInstanceChild.*")});
    EXPECT_TRUE(child.waitForFinished(30000));
    return child.exitCode();
}

TEST(SingleInstanceTest, SecondCopyOnTheSameFolderIsRefused) {
    QTemporaryDir first, other;
    EXPECT_FALSE(SingleInstance::previousInstance(first.path()));
    EXPECT_EQ(childFinds(first.path()), 1);
    EXPECT_EQ(childFinds(other.path()), 0);
    SingleInstance::release();
    // The lock of a copy that has ended is free again.
    EXPECT_EQ(childFinds(first.path()), 0);
    EXPECT_EQ(childFinds(first.path()), 0);
}

}  // namespace
