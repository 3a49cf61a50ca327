/*
 * Builds the printer calibration dialog and moves one printer's calibration between storage and
 * four spin boxes. Choosing or typing a printer name (YaziciClick) loads that name's stored
 * values, or the defaults when the name is empty. Kaydet stores the shown values under the trimmed
 * name, and Sıfırla only resets the boxes without storing anything. The test page goes through the
 * replaceable sayfa_yazdir, which by default looks the name up among the system printers; the
 * shown values go with it only when the check box is ticked. Offsets stay in millimetres on both
 * sides, while scales are shown in percent and stored as factors.
 */
#include "yazici_ayar_U.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/prompter.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/pencere_kayitlari.h"

namespace {

// Returns an empty text on success. An unknown printer name gives an error text and prints
// nothing. HighResolution makes QPrinter use the printer's own resolution rather than the
// screen's.
QString sistem_yazicisina_yazdir(const QString& ad, const YaziciKalibrasyonu* k) {
  const QPrinterInfo bilgi = QPrinterInfo::printerInfo(ad);
  if (bilgi.isNull()) return QStringLiteral("'%1' adında bir yazıcı bulunamadı.").arg(ad);
  QPrinter yazici(bilgi, QPrinter::HighResolution);
  // Passes the page printer's error text on unchanged; k is null for an uncorrected page.
  return kalibrasyon_sayfasini_yazdir(yazici, ad, k);
}

// Makes one of the four value boxes, with two decimals and steps of 0.1 in the unit given by the
// suffix. The object name lets findChild locate the box by name.
QDoubleSpinBox* sayi_kutusu(QWidget* sahip, const char* ad, double en_az, double en_cok,
                            const QString& birim) {
  auto* s = new QDoubleSpinBox(sahip);
  s->setObjectName(QLatin1String(ad));
  s->setRange(en_az, en_cok);
  s->setDecimals(2);
  s->setSingleStep(0.1);
  s->setSuffix(birim);
  s->setMinimumWidth(110);
  return s;
}

}  // namespace

// Offers the system's printers as they are listed when the dialog is built.
Tyazici_ayar_F::Tyazici_ayar_F(QWidget* sahip)
    : Tyazici_ayar_F(QPrinterInfo::availablePrinterNames(), sahip) {}

Tyazici_ayar_F::Tyazici_ayar_F(const QStringList& yazicilar, QWidget* sahip)
    : QDialog(sahip), sayfa_yazdir(sistem_yazicisina_yazdir) {
  setObjectName(QStringLiteral("yazici_ayar_F"));
  setWindowTitle(QStringLiteral("Yazıcı Ayarları"));
  setMinimumWidth(680);
  auto* l = new QVBoxLayout(this);

  auto* ust = new QFormLayout;
  ComboBox_yazici = new QComboBox(this);
  ComboBox_yazici->setObjectName(QStringLiteral("ComboBox_yazici"));
  // The box is editable so an unlisted printer can still be named. NoInsert keeps typed names out
  // of the list, so the list shows only the names passed in.
  ComboBox_yazici->setEditable(true);
  ComboBox_yazici->setInsertPolicy(QComboBox::NoInsert);
  ComboBox_yazici->addItems(yazicilar);
  const QString varsayilan = QPrinterInfo::defaultPrinterName();
  // The default printer is preselected only when it is one of the offered names. Otherwise the
  // first item stays current, or none when the list is empty.
  if (yazicilar.contains(varsayilan)) ComboBox_yazici->setCurrentText(varsayilan);
  ust->addRow(QStringLiteral("Yazıcı :"), ComboBox_yazici);
  l->addLayout(ust);

  // %1 is the distance the user should measure. The text's own example (54 mm measured gives -4)
  // holds only when that distance is 50.
  auto* bilgi = new QLabel(
      QStringLiteral(
          "1. Kalibrasyon sayfasını yazdırın; cetveller kağıdın sol ve üst kenarından başlar.\n"
          "2. A artısının merkezini kağıdın sol ve üst kenarından ölçün: %1 mm olmalıdır. "
          "Ölçtüğünüz değer fazlaysa kaydırma eksi, azsa artı yönde girilir (54 mm ölçtüyseniz "
          "-4).\n"
          "3. A ile B artıları arasındaki uzaklık sayfada yazandan farklıysa ölçeği düzeltin: "
          "olması gereken uzaklık / ölçülen uzaklık x 100.\n"
          "Ayarlar bu yazıcıya gönderilen her sayfaya uygulanır; PDF dosyalarına uygulanmaz.")
          .arg(kalibrasyon_artisi),
      this);
  bilgi->setWordWrap(true);
  l->addWidget(bilgi);

  auto* kaydirma = new QGroupBox(QStringLiteral("Kaydırma"), this);
  auto* kf = new QFormLayout(kaydirma);
  // Offsets range over ±50 mm; positive values move the page right and down, as the labels say.
  Spin_yatay_mm = sayi_kutusu(kaydirma, "Spin_yatay_mm", -50, 50, QStringLiteral(" mm"));
  Spin_dikey_mm = sayi_kutusu(kaydirma, "Spin_dikey_mm", -50, 50, QStringLiteral(" mm"));
  kf->addRow(QStringLiteral("Yatay Kaydırma (sağa) :"), Spin_yatay_mm);
  kf->addRow(QStringLiteral("Dikey Kaydırma (aşağı) :"), Spin_dikey_mm);
  auto* olcek = new QGroupBox(QStringLiteral("Ölçek"), this);
  auto* of = new QFormLayout(olcek);
  // Scales range from 50 to 200 %, which gosterilen turns into factors from 0.5 to 2.0.
  Spin_yatay_olcek = sayi_kutusu(olcek, "Spin_yatay_olcek", 50, 200, QStringLiteral(" %"));
  Spin_dikey_olcek = sayi_kutusu(olcek, "Spin_dikey_olcek", 50, 200, QStringLiteral(" %"));
  of->addRow(QStringLiteral("Yatay Ölçek :"), Spin_yatay_olcek);
  of->addRow(QStringLiteral("Dikey Ölçek :"), Spin_dikey_olcek);
  auto* gruplar = new QHBoxLayout;
  gruplar->addWidget(kaydirma);
  gruplar->addWidget(olcek);
  l->addLayout(gruplar);

  CheckBox_kalibreli = new QCheckBox(
      QStringLiteral("Kalibrasyon sayfasını bu ayarlarla yazdır (ayarları denemek için)"), this);
  CheckBox_kalibreli->setObjectName(QStringLiteral("CheckBox_kalibreli"));
  l->addWidget(CheckBox_kalibreli);

  Label_durum = new QLabel(this);
  Label_durum->setObjectName(QStringLiteral("Label_durum"));
  l->addWidget(Label_durum);

  auto* dugmeler = new QHBoxLayout;
  Button_sayfa_yazdir = new QPushButton(QStringLiteral("Kalibrasyon Sayfası Yazdır"), this);
  Button_kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
  Button_sifirla = new QPushButton(QStringLiteral("Sıfırla"), this);
  Button_kapat = new QPushButton(QStringLiteral("Kapat"), this);
  Button_sayfa_yazdir->setObjectName(QStringLiteral("Button_sayfa_yazdir"));
  Button_kaydet->setObjectName(QStringLiteral("Button_kaydet"));
  Button_sifirla->setObjectName(QStringLiteral("Button_sifirla"));
  Button_kapat->setObjectName(QStringLiteral("Button_kapat"));
  dugmeler->addWidget(Button_sayfa_yazdir);
  dugmeler->addStretch();
  dugmeler->addWidget(Button_sifirla);
  dugmeler->addWidget(Button_kaydet);
  dugmeler->addWidget(Button_kapat);
  l->addLayout(dugmeler);

  // The text argument is dropped. Each keystroke in the editable box reloads values for the name
  // typed so far, which overwrites any unsaved values in the boxes.
  guvenli_baglan(ComboBox_yazici, &QComboBox::currentTextChanged, this, [this] { YaziciClick(); });
  guvenli_baglan(Button_sayfa_yazdir, &QPushButton::clicked, this,
                 &Tyazici_ayar_F::SayfaYazdirClick);
  guvenli_baglan(Button_kaydet, &QPushButton::clicked, this, &Tyazici_ayar_F::KaydetClick);
  guvenli_baglan(Button_sifirla, &QPushButton::clicked, this, &Tyazici_ayar_F::SifirlaClick);
  // Kapat rejects the dialog, so values not yet saved are not stored.
  guvenli_baglan(Button_kapat, &QPushButton::clicked, this, &QDialog::reject);
  // Fills the boxes for the preselected printer, or disables both buttons when there is none,
  // before the dialog is shown.
  YaziciClick();
}

// Percent boxes become factors, e.g. 102.5 % gives 1.025.
YaziciKalibrasyonu Tyazici_ayar_F::gosterilen() const {
  return {Spin_yatay_mm->value(), Spin_dikey_mm->value(), Spin_yatay_olcek->value() / 100.0,
          Spin_dikey_olcek->value() / 100.0};
}

// Inverse of gosterilen. QDoubleSpinBox::setValue clamps values to each box's range and rounds
// them to two decimals, so a stored factor of 2.5 shows as 200 %.
void Tyazici_ayar_F::goster(const YaziciKalibrasyonu& k) {
  Spin_yatay_mm->setValue(k.yatayMm);
  Spin_dikey_mm->setValue(k.dikeyMm);
  Spin_yatay_olcek->setValue(k.yatayOlcek * 100);
  Spin_dikey_olcek->setValue(k.dikeyOlcek * 100);
}

void Tyazici_ayar_F::YaziciClick() {
  // Trimmed so stray spaces around a name do not count as a name. An empty name disables saving
  // and printing and shows the default calibration.
  const QString ad = ComboBox_yazici->currentText().trimmed();
  const bool var = !ad.isEmpty();
  Button_kaydet->setEnabled(var);
  Button_sayfa_yazdir->setEnabled(var);
  goster(var ? yazici_kalibrasyonu(ad) : YaziciKalibrasyonu{});
  Label_durum->setText(var ? QString() : QStringLiteral("Bu bilgisayarda yazıcı bulunamadı."));
}

void Tyazici_ayar_F::SayfaYazdirClick() {
  const QString ad = ComboBox_yazici->currentText().trimmed();
  // Also does nothing when sayfa_yazdir has been cleared.
  if (ad.isEmpty() || !sayfa_yazdir) return;
  const YaziciKalibrasyonu k = gosterilen();
  // &k points at a local that outlives the call. A null pointer asks for the page without
  // correction, so the user measures the printer's raw offsets.
  const QString hata = sayfa_yazdir(ad, CheckBox_kalibreli->isChecked() ? &k : nullptr);
  if (!hata.isEmpty()) {
    // On an error, the status line keeps its earlier text.
    prompter().message(QStringLiteral("HATA"), hata, PromptIcon::Error);
    return;
  }
  Label_durum->setText(QStringLiteral("Kalibrasyon sayfası %1 yazıcısına gönderildi.").arg(ad));
}

void Tyazici_ayar_F::KaydetClick() {
  const QString ad = ComboBox_yazici->currentText().trimmed();
  if (ad.isEmpty()) return;
  // Saves under the typed name even when that name is not a system printer.
  yazici_kalibrasyonunu_kaydet(ad, gosterilen());
  Label_durum->setText(QStringLiteral("%1 için ayarlar kaydedildi.").arg(ad));
}

void Tyazici_ayar_F::SifirlaClick() {
  // Resets only the boxes to the default calibration; the stored values stay until Kaydet.
  goster({});
}

void yazici_penceresini_kaydet() {
  // The dialog is modal and lives only for exec(), so each opening builds it anew and rereads the
  // printer list.
  pencere_kaydet(Pencere::yazici_ayar, [](QWidget* sahip) {
    Tyazici_ayar_F f(sahip);
    f.exec();
  });
}
