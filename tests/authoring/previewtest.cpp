#include "admin/mf/mf.h"
#include "platform/files/filesystem.h"

#include "support/printers.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

using platform::files::FileSystem;

namespace {

class CopyIfAbsentTest : public ProgramFixture {};

TEST_F(CopyIfAbsentTest, CopiesOnlyWhereNoFileIs) {
    folder.write(QStringLiteral("Data/Demo/msg.cfg"), QStringLiteral("new"));
    folder.write(QStringLiteral("Zero/Temp/old.cfg"), QStringLiteral("old"));
    struct Case {
        const char* source;
        const char* destination;
        bool copied;
        const char* after;  // the destination's text afterwards; null: no file
    };
    const Case cases[] = {
        {"Data\\Demo\\msg.cfg", "Zero\\Temp\\msg.cfg", true, "new"},
        {"Data\\Demo\\msg.cfg", "Zero\\Temp\\old.cfg", false, "old"},  // present: left alone
        {"Data\\Demo\\Alls.cfg", "Zero\\Temp\\Alls.cfg", false, nullptr},  // no source
        {"Data\\Demo\\msg.cfg", "Zero\\Missing\\msg.cfg", false, nullptr},  // no folder
        {"data\\DEMO\\MSG.cfg", "zero\\temp\\Copy.cfg", true, "new"},
    };
    for (const Case& c : cases) {
        const QString destination = QString::fromLatin1(c.destination);
        EXPECT_EQ(MF::CopyIfAbsent(QString::fromLatin1(c.source), destination), c.copied) << c.destination;
        if (c.after)
            EXPECT_EQ(FileSystem::readText(destination), QString::fromLatin1(c.after)) << c.destination;
        else
            EXPECT_FALSE(FileSystem::exists(destination)) << c.destination;
    }
}

}  // namespace
