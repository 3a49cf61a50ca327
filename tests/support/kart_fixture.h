#pragma once
// The label card over the open company "Veriler": user settings of the test's own, the scripted
// prompter, records and designs made with the card closed, and the card shown when a test asks.

#include <QSize>
#include <QStringList>
#include <QTest>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "../store/sahte_kart.h"
#include "gecici_ayarlar.h"
#include "scripted_prompter.h"
#include "ui/card/bar_kart_U.h"

class KartFixture : public RulesFixture {
 protected:
  void TearDown() override {
    kart.reset();  // the card still reads the data module while it closes
    RulesFixture::TearDown();
  }

  Dataset& bb() { return data->bar_bilgi; }
  Dataset& dz() { return data->bar_dzyn; }
  Dataset& dt() { return data->bar_dzyn_dty; }
  Field& b(const QString& ad) { return bb().FieldByName(ad); }
  Field& d(const QString& ad) { return dz().FieldByName(ad); }
  Field& t(const QString& ad) { return dt().FieldByName(ad); }

  // A design made with the card closed (the A4 3 x 8 defaults) plus `alanlar`.
  void dizayn(const QString& ad, const QVariantMap& alanlar = {}) {
    dz().Insert();
    d("DIZAYN_ADI").setAsString(ad);
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
      dz().FieldByName(it.key()).setValue(it.value());
    dz().Post();
  }
  // A record made with the card closed.
  void kayit(const QString& numara, const QString& format = QStringLiteral("Code 128"),
             const QString& yazi1 = QStringLiteral("Firma")) {
    bb().Insert();
    b("Numarasi").setAsString(numara);
    b("Formati").setAsString(format);
    if (!yazi1.isEmpty()) b("YAZI_METNI_1").setAsString(yazi1);
    bb().Post();
  }

  // Shows the card on the company as it stands and makes it the active window (short-cuts reach
  // the active window only). The printer question answers `yazici_cevabi` and counts itself in
  // `soruldu`; page files are listed in `acilan` instead of opened. `hazirla` runs before the
  // card is shown.
  Tbar_kart_F& ac(QSize boyut = {1300, 900},
                  const std::function<void(Tbar_kart_F&)>& hazirla = {}) {
    kart = std::make_unique<Tbar_kart_F>(*data);
    kart->yazici_sorusu = [this](QWidget*) {
      ++soruldu;
      return yazici_cevabi;
    };
    kart->sayfa_ac = [this](const QString& f) {
      acilan << f;
      return true;
    };
    if (hazirla) hazirla(*kart);
    kart->resize(boyut);
    kart->show();
    kart->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(kart.get()));
    return *kart;
  }

  GeciciAyarlar ayarlar;
  ScriptedPrompter prompter;
  std::unique_ptr<Tbar_kart_F> kart;
  QString yazici_cevabi;
  int soruldu = 0;
  QStringList acilan;
};
