// The window's observing conditions: read from the settings at the start, set in the dialog
// "Beobachtungsbedingungen" and kept there; a faulty profile is refused in the dialog, which
// stays open with the old profile in force. And the view's "Achsen anpassen", kept likewise.
#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

#include "app/qt/formbeobachtung.h"
#include "tests/app/qt/pruef_fenster.h"

namespace velmora::test {
namespace {

// Drives the real window through two settings round trips: each test writes a settings text,
// starts the window on a one-year folder, changes the conditions through the menu, then checks
// both the model and the settings file. Each slot builds its own home and year folder, so the
// tests share no state. The settings have to be written before the window starts, because the
// first checks expect the model to hold them already.
class BeobachtungTest : public QObject {
  Q_OBJECT

 private slots:
  void EinstellungenDialogUndFehlerhaftesProfil() {
    Zuhause zuhause;
    zuhause.Einstellen("[Beobachtung]\nMindesthoehe=95\nMondfrei=true\n");
    Jahresordner ordner({2001});
    auto f = Gestartet(ordner.Pfad(), 2001);
    QVERIFY(f->Bereit());
    QCOMPARE(f->Modell().Bedingungen().Mindesthoehe, 80.0);  // kept within 0..80
    QVERIFY(f->Modell().Bedingungen().Mondfrei);

    QAction* aktion = Menuepunkt(*f, QString::fromUtf8("Beobachtungsbedingungen…"));
    QVERIFY(aktion);
    const auto schlecht = ordner.Schreiben("h.txt", "0 5\n90 hoch\n");
    QString fehler;
    bool offenNachOk = false;
    // Queued before the trigger below, which blocks while the modal dialog is open; the dialog's
    // own event loop runs this step. The captured locals outlive it for the same reason.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TFormBeobachtung*>(QApplication::activeModalWidget());
      // Leaving here keeps offenNachOk false, so the check after the trigger fails.
      if (!dialog) return;
      dialog->findChild<QSpinBox*>(QStringLiteral("BeobachtungMindesthoehe"))->setValue(20);
      dialog->findChild<QLineEdit*>(QStringLiteral("BeobachtungProfil"))->setText(QString::fromStdString(schlecht.string()));
      for (auto* knopf : dialog->findChildren<QPushButton*>())
        if (knopf->text() == QStringLiteral("OK")) knopf->click();
      offenNachOk = dialog->isVisible();
      fehler = dialog->findChild<QLabel*>(QStringLiteral("BeobachtungFehler"))->text();
      // Only the profile and the moon box change for the second OK; the 20 entered before the
      // refusal must survive it, as checked below.
      dialog->findChild<QLineEdit*>(QStringLiteral("BeobachtungProfil"))
          ->setText(QString::fromLatin1(VELMORA_FIXTURES) + QStringLiteral("/horizont_baeume.txt"));
      dialog->findChild<QCheckBox*>(QStringLiteral("BeobachtungMondfrei"))->setChecked(false);
      for (auto* knopf : dialog->findChildren<QPushButton*>())
        if (knopf->text() == QStringLiteral("OK")) knopf->click();
    });
    aktion->trigger();
    QVERIFY(offenNachOk);
    QCOMPARE(fehler, QString::fromUtf8("Das Horizontprofil ") + QString::fromStdString(schlecht.string()) +
                         QString::fromUtf8(", Zeile 2: „90 hoch“: die Höhe ist keine Zahl von −5 bis 90."));
    QVERIFY(f->Bereit());
    QCOMPARE(f->Modell().Bedingungen().Mindesthoehe, 20.0);
    QVERIFY(!f->Modell().Bedingungen().Mondfrei);
    QCOMPARE(f->Modell().Bedingungen().Profil.Punkte().size(), std::size_t{12});
    const QSettings s(QString::fromStdString(zuhause.Einstellungen().string()), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("Beobachtung/Mindesthoehe")).toInt(), 20);
    QVERIFY(s.value(QStringLiteral("Beobachtung/Horizontprofil")).toString().endsWith(QStringLiteral("horizont_baeume.txt")));
    // Compared as text because toBool() would also give false for a missing key.
    QCOMPARE(s.value(QStringLiteral("Beobachtung/Mondfrei")).toString(), QStringLiteral("false"));
  }

  void AchsenAnpassenAusDenEinstellungenUndImMenue() {
    Zuhause zuhause;
    zuhause.Einstellen("[Ansicht]\nAchsenAnpassen=true\n");
    Jahresordner ordner({2001});
    auto f = Gestartet(ordner.Pfad(), 2001);
    QVERIFY(f->Bereit());
    QVERIFY(f->Modell().AchsenAngepasst());
    QAction* aktion = Menuepunkt(*f, QStringLiteral("Achsen anpassen"));
    QVERIFY(aktion && aktion->isCheckable() && aktion->isChecked());
    // Triggering a checkable action flips it, here from checked to unchecked.
    aktion->trigger();
    QVERIFY(f->Bereit());
    QVERIFY(!f->Modell().AchsenAngepasst());
    const QSettings s(QString::fromStdString(zuhause.Einstellungen().string()), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("Ansicht/AchsenAnpassen")).toString(), QStringLiteral("false"));
  }
};

}  // namespace
}  // namespace velmora::test

// Supplies main() with the application object widgets need; the moc include must follow because
// the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(velmora::test::BeobachtungTest)
#include "beobachtung_test.moc"
