/*
 * Lets the user choose the design, the start and end label positions and the frame for a card or
 * list run. secim_ (BaslangicSecimi) holds the rules. Each edit handler passes the parsed number
 * to secim_, then kutulari_guncelle writes secim_'s values back into the boxes, with
 * guncelleniyor_ set meanwhile. The frame checkbox and the window position are kept in QSettings
 * when the dialog finishes. TAMAM asks secim_ for a decision, checks for labels without a barcode,
 * then either previews one sheet or opens Tseri_baski_F.
 */
#include "kactan_kaca_U.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "baski_cikisi.h"
#include "i18n/mesajlar.h"
#include "printing/baski_islemleri.h"
#include "seri_baski_U.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/errors.h"
#include "store/prompter.h"

namespace {

const QString cizgiAnahtari = QStringLiteral("kactan_kaca/cizgi_yazdir");
const QString konumAnahtari = QStringLiteral("kactan_kaca/konum");

// Empty or non-numeric text gives nullopt, so the rules see "no value" rather than 0. For example,
// "" gives nullopt and "12" gives 12.
std::optional<int> sayi(const QLineEdit* e) {
  bool ok = false;
  const int v = e->text().toInt(&ok);
  return ok ? std::optional(v) : std::nullopt;
}

// The title comes from the parent's window, else the active window, else the application's display
// name.
QString ana_baslik(QWidget* parent) {
  if (parent) return parent->window()->windowTitle();
  if (QWidget* w = QApplication::activeWindow()) return w->window()->windowTitle();
  return QApplication::applicationDisplayName();
}

}  // namespace

Tkactan_kaca_F::Tkactan_kaca_F(TData& data, Calisma calisma, QWidget* parent)
    : QDialog(parent),
      data_(data),
      calisma_(calisma),
      secim_(calisma == Calisma::Kart
                 ? BaslangicSecimi::kart_calismasi(aktif_sayi(data))
                 : BaslangicSecimi::liste_calismasi(aktif_sayi(data), baski_durumu.topetiket)) {
  setWindowTitle(ana_baslik(parent));

  dizayn_ = new QComboBox(this);
  dizayn_->setObjectName(QStringLiteral("ComboBox_dizayn"));
  bas_ = new QLineEdit(this);
  bit_ = new QLineEdit(this);
  // Each validator is parented to its box and deleted with it. Values outside 0..1000000 cannot be
  // entered, but the text can still be empty.
  for (QLineEdit* e : {bas_, bit_}) e->setValidator(new QIntValidator(0, 1000000, e));
  toplam_ = new QLabel(this);
  cizgi_ = new QCheckBox(QStringLiteral("Çizgi Yazdır"), this);
  tamam_ = new QPushButton(QStringLiteral("TAMAM"), this);
  // As the default button, TAMAM is pressed by Enter.
  tamam_->setDefault(true);
  iptal_ = new QPushButton(QStringLiteral("İPTAL"), this);

  konumlar_ = new QFrame(this);
  konumlar_->setFrameShape(QFrame::StyledPanel);
  auto* kutular = new QGridLayout(konumlar_);
  kutular->addWidget(bas_, 0, 0);
  kutular->addWidget(new QLabel(QStringLiteral(". Etiketten İtibaren"), konumlar_), 0, 1);
  kutular->addWidget(bit_, 1, 0);
  kutular->addWidget(new QLabel(QStringLiteral(". Etikete Kadar"), konumlar_), 1, 1);

  auto* ust = new QHBoxLayout;
  ust->addWidget(new QLabel(QStringLiteral("Dizayn Adı :"), this));
  ust->addWidget(dizayn_, 1);
  auto* alt = new QHBoxLayout;
  alt->addWidget(new QLabel(QStringLiteral("Toplam :"), this));
  alt->addWidget(toplam_, 1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(cizgi_);
  dugmeler->addStretch();
  dugmeler->addWidget(tamam_);
  dugmeler->addWidget(iptal_);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addWidget(konumlar_);
  ana->addLayout(alt);
  ana->addLayout(dugmeler);

  QSettings ayarlar;
  // The frame is checked on first use, when no setting is stored yet.
  cizgi_->setChecked(ayarlar.value(cizgiAnahtari, true).toBool());
  if (ayarlar.contains(konumAnahtari)) move(ayarlar.value(konumAnahtari).toPoint());

  // A list run prints all of its labels: its end follows the start.
  bit_->setReadOnly(secim_.liste());

  // These calls come before the connections below, so filling the box does not reach
  // dizayn_secildi through the signal. kutulari_guncelle then shows the starting values in either
  // case.
  dizayn_listesini_doldur();
  kutulari_guncelle();

  // A click or a key in the box both choose.
  connect(dizayn_, &QComboBox::currentTextChanged, this, &Tkactan_kaca_F::dizayn_secildi);
  connect(bas_, &QLineEdit::textEdited, this, &Tkactan_kaca_F::baslangic_degisti);
  // While the end is typed key by key the start stays; the rule between them applies when the
  // typing is done (the box left, or Enter).
  connect(bit_, &QLineEdit::textEdited, this, &Tkactan_kaca_F::bitis_yaziliyor);
  connect(bit_, &QLineEdit::editingFinished, this, &Tkactan_kaca_F::bitis_degisti);
  connect(tamam_, &QPushButton::clicked, this, &Tkactan_kaca_F::tamamClick);
  connect(iptal_, &QPushButton::clicked, this, &QDialog::reject);
  // Settings are saved however the dialog ends: accept, reject or closing the window.
  connect(this, &QDialog::finished, this, [this] {
    QSettings ayarlar;
    ayarlar.setValue(cizgiAnahtari, cizgi_->isChecked());
    ayarlar.setValue(konumAnahtari, pos());
  });
}

Tkactan_kaca_F::~Tkactan_kaca_F() = default;

void Tkactan_kaca_F::dizayn_listesini_doldur() {
  // With a card, its own design list and current design are shown as they are, without calling
  // dizayni_sec here.
  if (EtiketKarti* kart = data_.kart()) {
    dizayn_->addItems(kart->dizayn_listesi());
    dizayn_->setCurrentText(kart->gecerli_dizayn());
    return;
  }
  Dataset& liste = data_.bar_dzyn2;
  // Refresh rereads bar_dzyn2 before listing the design names.
  liste.Refresh();
  for (liste.First(); !liste.Eof(); liste.Next())
    dizayn_->addItem(liste.FieldByName(QStringLiteral("DIZAYN_ADI")).AsString());
  // With no designs the box stays empty and no design is selected.
  if (dizayn_->count() == 0) return;
  // The last design is preselected and made current, so the run prints what the box shows.
  dizayn_->setCurrentIndex(dizayn_->count() - 1);
  dizayn_secildi(dizayn_->currentText());
}

void Tkactan_kaca_F::dizayn_secildi(const QString& ad) {
  // An empty name falls back to the first item; with an empty box the empty name is used.
  const QString secilen = ad.isEmpty() && dizayn_->count() > 0 ? dizayn_->itemText(0) : ad;
  // Only a failed dizayni_sec recomputes aktifsayi here; otherwise the value already in
  // baski_durumu is passed on.
  if (!dizayni_sec(data_, secilen)) baski_durumu.aktifsayi = aktif_sayi(data_);
  // secim_ receives the new per-sheet label count before the boxes are refreshed.
  secim_.dizayn_degisti(baski_durumu.aktifsayi);
  kutulari_guncelle();
}

void Tkactan_kaca_F::baslangic_degisti() {
  // While kutulari_guncelle is writing, the change is not the user's and is ignored.
  if (guncelleniyor_) return;
  secim_.baslangic_degisti(sayi(bas_));
  kutulari_guncelle();
}

void Tkactan_kaca_F::bitis_yaziliyor() {
  if (guncelleniyor_) return;
  secim_.bitis_yaziliyor(sayi(bit_));
  kutulari_guncelle();
}

void Tkactan_kaca_F::bitis_degisti() {
  if (guncelleniyor_) return;
  secim_.bitis_degisti(sayi(bit_));
  kutulari_guncelle();
}

void Tkactan_kaca_F::kutulari_guncelle() {
  guncelleniyor_ = true;
  // The text is written only when it differs, so a box being typed in is left alone when its value
  // is unchanged.
  const auto yaz = [](QLineEdit* e, std::optional<int> v) {
    const QString t = v ? QString::number(*v) : QString();
    if (e->text() != t) e->setText(t);
  };
  yaz(bas_, secim_.baslangic());
  yaz(bit_, secim_.bitis());
  const auto t = secim_.toplam();
  // With no total from secim_ the line is cleared rather than showing a count.
  toplam_->setText(t ? QString::number(*t) + QStringLiteral(" Adet Etiket Yazdırılacak")
                     : QString());
  guncelleniyor_ = false;
}

void Tkactan_kaca_F::tamamClick() {
  // secim_.tamam decides, from the boxes and baski_durumu, whether input is missing, one sheet
  // suffices or a serial run is needed.
  const BaslangicSecimi::Karar karar = secim_.tamam(baski_durumu);
  if (karar == BaslangicSecimi::Karar::EksikGiris) {
    // On missing input, message 2401 is shown and the dialog stays open for correction.
    prompter().message(windowTitle(), mesaj(2401), PromptIcon::None);
    return;
  }
  // Labels that would go without their barcode are named, with what the run prints, before
  // anything is printed; the user may stop.
  const int etiketler = secim_.toplam().value_or(0);
  // A card run checks the current record against the label count; a list run checks the listed
  // records.
  const BarkodsuzKayitlar barkodsuz = calisma_ == Calisma::Kart
                                          ? barkodsuz_gecerli_kayit(data_, etiketler)
                                          : barkodsuz_kayitlar(data_);
  if (!barkodsuz_baskiya_devam(barkodsuz, etiketler, secim_.sayfalar().value_or(0))) {
    // Stopping at the barcode question closes the dialog as rejected, and nothing is printed.
    reject();
    return;
  }
  switch (karar) {
    case BaslangicSecimi::Karar::EksikGiris:
      return;
    case BaslangicSecimi::Karar::TekSayfa: {
      const bool cerceve = cizgi_->isChecked();
      try {
        const Sheet s = gecerli_sayfa(data_, cerceve);
        baski_cikisi().onizle(s, this);
      } catch (const Abort&) {
      } catch (const std::exception& e) {
        onizleme_hatasi(QString::fromLocal8Bit(e.what()));
      }
      break;
    }
    case BaslangicSecimi::Karar::SeriBaski: {
      // The serial dialog runs modally over this one and takes the frame choice.
      Tseri_baski_F seri(data_, cizgi_->isChecked(), this);
      seri.exec();
      break;
    }
  }
  // The dialog is accepted after the preview or serial run, whatever happened inside it.
  accept();
}
