/*
 * Checks that the default preview scheme and its role colors convert into each other without loss,
 * with role 0 coming out as FF D9 40, and that a three-digit code yields no role colors.
 */
#include "generate/RoleColors.h"

#include <QTest>

using namespace huevane;

class TestRoleColors : public QObject {
    Q_OBJECT
private slots:
    void codesBothWays() {
        const PreviewScheme defaults = PreviewScheme::defaults();
        const std::optional<RoleColors> colors = roleColorsOf(defaults);
        QVERIFY(colors);
        QCOMPARE((*colors)[0], (Rgb8{0xFF, 0xD9, 0x40}));
        QCOMPARE(previewSchemeOf(*colors), defaults);
    }

    void incompleteCodeGivesNoColors() {
        PreviewScheme scheme = PreviewScheme::defaults();
        scheme.codes[4] = QStringLiteral("FFF");
        QVERIFY(!roleColorsOf(scheme));
    }
};

QTEST_GUILESS_MAIN(TestRoleColors)
#include "test_rolecolors.moc"
