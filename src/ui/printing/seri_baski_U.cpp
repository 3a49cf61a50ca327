/*
 * Sends the sheets of a run that does not fit on one sheet. Construction clears any cancel
 * request, stores the starting label and computes the sheet count in baski_durumu, then shows five
 * figures. The run can preview each sheet in turn, print all at once, or print on a timer. Timed
 * printing uses a ZamanliBaski driven by zamanlayici_: its per-sheet event calls sayfa and its end
 * event accepts the dialog. Each mode starts with basa_don. Each sheet's bounds are set through
 * seri_sayfa_ayarla before gecerli_sayfa builds it.
 */
#include "seri_baski_U.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "baski_cikisi.h"
#include "printing/baski_islemleri.h"
#include "store/datam.h"
#include "store/errors.h"
#include "store/prompter.h"
#include "ui/app/hata_yakala.h"

Tseri_baski_F::Tseri_baski_F(TData& data, bool cerceve, QWidget* parent,
                             std::unique_ptr<Zamanlayici> zamanlayici)
    : QDialog(parent),
      data_(data),
      cerceve_(cerceve),
      zamanlayici_(zamanlayici ? std::move(zamanlayici) : qt_zamanlayici()) {
  setWindowTitle(parent ? parent->window()->windowTitle() : QApplication::applicationDisplayName());
  BaskiDurumu& d = baski_durumu;
  // Clearing iptal_istegi starts this run uncancelled, even after an earlier cancel.
  d.iptal_istegi = false;
  d.ilk_baslangic = d.basetiket;
  d.toplamsayfa = seri_sayfa_sayisi(d.ilk_baslangic, d.topetiket, d.aktifsayi);

  auto* ana = new QVBoxLayout(this);
  ana->addWidget(new QLabel(QStringLiteral("      Oluşturulacak Barkodlar Tek Sayfaya Sığmıyor. "
                                           "Seri Barkod Bastırma İşlemleri Uyglanacak..      "),
                            this));
  auto* tablo = new QGridLayout;
  const QString basliklar[5] = {QStringLiteral("Başlangıç Etiketi :"),
                                QStringLiteral("Bitiş Etiketi :"),
                                QStringLiteral("Aktif Dizayn Kağıdındaki Etiket Sayısı :"),
                                QStringLiteral("Oluşacak Toplam Etiket Sayısı :"),
                                QStringLiteral("Yazdırılacak Toplam Sayfa Sayısı :")};
  // The figures are read once at construction and are not updated during the run.
  const int sayilar[5] = {d.basetiket, d.bitetiket, d.aktifsayi, d.topetiket, d.toplamsayfa};
  for (int i = 0; i < 5; ++i) {
    tablo->addWidget(new QLabel(basliklar[i], this), i, 0);
    degerler_[i] = new QLabel(QString::number(sayilar[i]), this);
    tablo->addWidget(degerler_[i], i, 1);
  }
  ana->addLayout(tablo);

  onizleme_ = new QPushButton(QStringLiteral("Önizleme Yaparak Sırasıyla Yazdır"), this);
  hemen_ = new QPushButton(QStringLiteral("Önizleme Yapmadan Hemen Yazdır"), this);
  kontrollu_ = new QPushButton(QStringLiteral("Önizleme Yapmadan Kontrollü Yazdır"), this);
  iptal_ = new QPushButton(QStringLiteral("Yazdırmayı İptal Et - Formu Kapat"), this);
  // The cancel button appears only when the timed run starts.
  iptal_->setVisible(false);
  saniye_ = new QSpinBox(this);
  // The interval ranges from 1 to 20 seconds and starts at 4.
  saniye_->setRange(1, 20);
  saniye_->setValue(4);
  auto* zaman = new QHBoxLayout;
  zaman->addWidget(saniye_);
  zaman->addWidget(new QLabel(QStringLiteral("saniye aralıklarla yazıcıya gönder"), this), 1);
  for (QPushButton* b : {onizleme_, hemen_, kontrollu_}) ana->addWidget(b);
  ana->addLayout(zaman);
  ana->addWidget(iptal_);

  zamanli_ = std::make_unique<ZamanliBaski>(
      *zamanlayici_, baski_durumu,
      ZamanliBaski::Olaylar{[this](int j) {
                              // A sheet that cannot be printed cancels the timed run. The end
                              // event accepts the dialog whatever the Sonuc.
                              if (!sayfa(j, false)) zamanli_->iptal();
                            },
                            [this](ZamanliBaski::Sonuc) { accept(); }});

  connect(onizleme_, &QPushButton::clicked, this, &Tseri_baski_F::onizlemeliClick);
  connect(hemen_, &QPushButton::clicked, this, &Tseri_baski_F::hemenClick);
  connect(kontrollu_, &QPushButton::clicked, this, &Tseri_baski_F::kontrolluClick);
  connect(iptal_, &QPushButton::clicked, this, &Tseri_baski_F::iptalClick);
  // Changes apply to a running timer only; before the start, baslat reads the spin box value.
  connect(saniye_, &QSpinBox::valueChanged, this, [this](int s) {
    if (zamanli_->calisiyor()) zamanli_->aralik_degistir(s);
  });
}

Tseri_baski_F::~Tseri_baski_F() = default;

void Tseri_baski_F::basa_don() {
  // Only a list run rewinds: bar_bilgi goes back to its first record and kopya_sayaci to 0. A card
  // run keeps its record.
  if (!baski_durumu.liste_modu) return;
  data_.bar_bilgi.First();
  baski_durumu.kopya_sayaci = 0;
}

bool Tseri_baski_F::sayfa(int j, bool onizleme) {
  // Sheet j's bounds go into baski_durumu before gecerli_sayfa builds the sheet from them.
  seri_sayfa_ayarla(baski_durumu, j);
  if (!onizleme) {
    // Errors of printing go to the error handler; the run stops at the first sheet that failed.
    return hatalari_yakala([&] { return baski_cikisi().yazdir(gecerli_sayfa(data_, cerceve_)); });
  }
  try {
    const OnizlemeSonucu sonuc = baski_cikisi().seri_onizle(gecerli_sayfa(data_, cerceve_), this);
    // This counts only sheets sent to a printer from their own preview.
    if (sonuc.yazdirildi) ++yazdirilan_;
    if (sonuc.durduruldu) return false;
  } catch (const Abort&) {
  } catch (const std::exception& e) {
    onizleme_hatasi(QString::fromLocal8Bit(e.what()));
  }
  return true;
}

void Tseri_baski_F::onizlemeliClick() {
  basa_don();
  yazdirilan_ = 0;
  // N is read once, so the loop runs to the sheet count set at construction.
  const int N = baski_durumu.toplamsayfa;
  for (int j = 1; j <= N; ++j) {
    if (sayfa(j, true)) continue;
    // "Durdur" in a preview: no further sheet; the user learns how far the run got.
    prompter().message(QStringLiteral("Bilgi"),
                       QStringLiteral("Seri baskı %1. sayfada durduruldu. Toplam %2 sayfadan %3 "
                                      "sayfa yazıcıya gönderildi.")
                           .arg(j)
                           .arg(N)
                           .arg(yazdirilan_),
                       PromptIcon::Information);
    break;
  }
  accept();
}

void Tseri_baski_F::hemenClick() {
  basa_don();
  // The loop stops at the first sheet for which sayfa returns false; later sheets are not sent.
  for (int j = 1; j <= baski_durumu.toplamsayfa && sayfa(j, false); ++j) {
  }
  // The dialog is accepted even when a sheet failed; the error has already gone to the error
  // handler.
  accept();
}

void Tseri_baski_F::kontrolluClick() {
  basa_don();
  // The timed run owns the sheets until it ends: another print button would send them again.
  for (QPushButton* b : {onizleme_, hemen_, kontrollu_}) b->setEnabled(false);
  iptal_->setVisible(true);
  // The buttons stay disabled until the dialog closes, either through the end event or through
  // iptalClick.
  zamanli_->baslat(saniye_->value());
}

void Tseri_baski_F::iptalClick() {
  // The timed run is cancelled before the dialog closes.
  zamanli_->iptal();
  reject();
}
