/*
 * Builds the list's bulk serial barcode window. The left box sets up the number series from values
 * kept in QSettings and previews its first, second and last numbers on every change; the right box
 * holds the fields all new records share. OlusturClick reads the boxes through ayarlar, checks the
 * digits and the start, and asks for confirmation. It then looks for numbers already in the
 * catalogue or repeated in the series, saves the inputs, and runs seri_olustur with the list's
 * progress bar and a stop flag. During a run calisiyor_ is set, and İPTAL, Esc or the close box
 * only set dur_, which the run polls.
 */
#include "bc_toplu_ekle_U.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "i18n/mesajlar.h"
#include "rbc_lst_U.h"
#include "store/barkod_kurallari.h"
#include "store/datam.h"
#include "store/errors.h"
#include "store/prompter.h"
#include "store/seri_numara.h"
#include "store/tekrar_denetimi.h"
#include "ui/app/bekleme_imleci.h"
#include "ui/app/enter_ilerler.h"
#include "ui/app/hata_yakala.h"

namespace {

// Every setting of this window is stored under this QSettings key prefix.
const QString anahtar = QStringLiteral("bc_toplu_ekle/");

// The range is set before the value, so a stored value outside it is clamped into range.
QSpinBox* sayi(QWidget* ust, int en_az, int en_cok, int deger) {
  auto* s = new QSpinBox(ust);
  s->setRange(en_az, en_cok);
  s->setValue(deger);
  return s;
}

}  // namespace

Tbc_toplu_ekle_F::Tbc_toplu_ekle_F(Trbc_lst_F& liste) : QDialog(&liste), liste_(liste) {
  setObjectName(QStringLiteral("bc_toplu_ekle_F"));
  setWindowTitle(QStringLiteral("TOPLU SERİ BARKOD EKLEME EKRANI"));
  auto* duzen = new QHBoxLayout(this);

  auto* seri = new QGroupBox(QStringLiteral("Seri Numara"), this);
  auto* f = new QFormLayout(seri);
  QSettings ayar;
  // Stored inputs are used when present; otherwise the window starts with prefix C, start 10001,
  // five digits, step 1 and 20 labels.
  Edit_onek = new QLineEdit(ayar.value(anahtar + "onek", QStringLiteral("C")).toString(), seri);
  Edit_baslangic =
      new QLineEdit(ayar.value(anahtar + "baslangic", QStringLiteral("10001")).toString(), seri);
  ComboBox_basamak = new QComboBox(seri);
  ComboBox_basamak->setEditable(true);
  for (int i = 1; i <= 20; ++i) ComboBox_basamak->addItem(QString::number(i));
  // The digits box is editable, so its text, not its index, carries the value and may hold
  // anything typed.
  ComboBox_basamak->setCurrentText(ayar.value(anahtar + "basamak", QStringLiteral("5")).toString());
  Edit_sonek = new QLineEdit(ayar.value(anahtar + "sonek").toString(), seri);
  SpinEdit_artis = sayi(seri, -10000, 10000, ayar.value(anahtar + "artis", 1).toInt());
  SpinEdit_adet = sayi(seri, 1, 10000, ayar.value(anahtar + "adet", 20).toInt());
  f->addRow(QStringLiteral("Kodun Başına Ekle"), Edit_onek);
  f->addRow(QStringLiteral("Verilmeye Hazır Numara"), Edit_baslangic);
  f->addRow(QStringLiteral("Belirtilen Basamağa Tamamla"), ComboBox_basamak);
  f->addRow(QStringLiteral("Kodun Sonuna Ekle"), Edit_sonek);
  f->addRow(QStringLiteral("Artış"), SpinEdit_artis);
  f->addRow(QStringLiteral("Etiket Sayısı"), SpinEdit_adet);
  Edit_ilk = new QLineEdit(seri);
  Edit_ikinci = new QLineEdit(seri);
  Edit_son = new QLineEdit(seri);
  for (QLineEdit* e : {Edit_ilk, Edit_ikinci, Edit_son}) {
    e->setReadOnly(true);
    QPalette p = e->palette();
    // A pale yellow base marks the three read-only preview boxes.
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    e->setPalette(p);
  }
  f->addRow(QStringLiteral("1. Barkod No : "), Edit_ilk);
  f->addRow(QStringLiteral("2. Barkod No : "), Edit_ikinci);
  f->addRow(QStringLiteral("Son Barkod No : "), Edit_son);
  duzen->addWidget(seri);

  auto* kayit = new QGroupBox(QStringLiteral("Kayıt Bilgileri"), this);
  auto* k = new QFormLayout(kayit);
  ComboBox_format = new QComboBox(kayit);
  ComboBox_format->setEditable(true);
  ComboBox_format->addItems(barkod_formatlari);
  // No item is selected and only the text EAN 128 is shown, so ayarlar leaves formati unset until
  // a list item is chosen.
  ComboBox_format->setCurrentIndex(-1);
  ComboBox_format->setEditText(QStringLiteral("EAN 128"));
  ComboBox_format->lineEdit()->setMaxLength(20);
  k->addRow(QStringLiteral("Barkod Formatı :"), ComboBox_format);
  for (int n = 0; n < 10; ++n) {
    // The labels take the list's text titles, numbered 1 to 10.
    Label_yazi[n] = new QLabel(liste.yazi_basligi(n + 1) + QStringLiteral(" :"), kayit);
    Edit_yazi[n] = new QLineEdit(kayit);
    k->addRow(Label_yazi[n], Edit_yazi[n]);
  }
  SpinEdit_baski_adedi = sayi(kayit, 1, 10000, 1);
  Edit_grup = new QLineEdit(kayit);
  k->addRow(QStringLiteral("Baskı Adedi : "), SpinEdit_baski_adedi);
  k->addRow(QStringLiteral("Toplu İşlem Grubu : "), Edit_grup);
  auto* dugmeler = new QHBoxLayout;
  Button_olustur = new QPushButton(QStringLiteral("SERİ BARKOD OLUŞTUR"), kayit);
  Button_iptal = new QPushButton(QStringLiteral("İPTAL"), kayit);
  for (QPushButton* b : {Button_olustur, Button_iptal}) {
    b->setAutoDefault(false);
    b->setMinimumHeight(36);
    dugmeler->addWidget(b);
  }
  k->addRow(dugmeler);
  duzen->addWidget(kayit);

  // Only the series inputs refresh the preview; the record fields do not.
  for (QLineEdit* e : {Edit_onek, Edit_baslangic, Edit_sonek})
    guvenli_baglan(e, &QLineEdit::textChanged, this, &Tbc_toplu_ekle_F::onizle);
  guvenli_baglan(ComboBox_basamak, &QComboBox::currentTextChanged, this, &Tbc_toplu_ekle_F::onizle);
  for (QSpinBox* s : {SpinEdit_artis, SpinEdit_adet})
    guvenli_baglan(s, &QSpinBox::valueChanged, this, &Tbc_toplu_ekle_F::onizle);
  guvenli_baglan(Button_olustur, &QPushButton::clicked, this, [this] {
    hatalari_yakala([this] {
      OlusturClick();
      return true;
    });
  });
  guvenli_baglan(Button_iptal, &QPushButton::clicked, this, &Tbc_toplu_ekle_F::IptalClick);
  const QByteArray konum = ayar.value(anahtar + "konum").toByteArray();
  // The saved geometry is restored only when some was stored.
  if (!konum.isEmpty()) restoreGeometry(konum);
  enter_ile_ilerle(this);
  // The preview is filled once for the loaded values.
  onizle();
}

Tbc_toplu_ekle_F::~Tbc_toplu_ekle_F() = default;

SeriAyarlari Tbc_toplu_ekle_F::ayarlar() const {
  SeriAyarlari a;
  a.onek = Edit_onek->text();
  a.baslangic = Edit_baslangic->text();
  bool sayi_mi = false;
  // Digits text that does not parse as an integer after trimming throws DatabaseError, so callers
  // get either all settings or an exception.
  a.basamak = ComboBox_basamak->currentText().trimmed().toInt(&sayi_mi);
  if (!sayi_mi)
    throw DatabaseError(
        QStringLiteral("'%1' is not a valid integer value").arg(ComboBox_basamak->currentText()));
  a.sonek = Edit_sonek->text();
  a.artis = SpinEdit_artis->value();
  a.adet = SpinEdit_adet->value();
  const int i = ComboBox_format->currentIndex();
  // formati is set only when the shown text equals the selected item's text; typed text that
  // differs leaves it at SeriAyarlari's default.
  if (i >= 0 && ComboBox_format->itemText(i) == ComboBox_format->currentText())
    a.formati = ComboBox_format->currentText();
  for (int n = 0; n < 10; ++n) a.yazilar[n] = Edit_yazi[n]->text();
  a.baski_adedi = SpinEdit_baski_adedi->value();
  a.grubu = Edit_grup->text();
  return a;
}

void Tbc_toplu_ekle_F::onizle() {
  // A start or digits box being retyped shows no preview rather than an error at every key.
  try {
    SeriAyarlari a = ayarlar();
    if (a.adet <= 0) return;
    const QString son = seri_numarasi(a, a.adet - 1);  // refuses a start that is no number
    Edit_ilk->setText(seri_ilk_numarasi(a));
    // Edit_grup follows the first number on every preview, replacing whatever was typed in it.
    Edit_grup->setText(Edit_ilk->text());
    // With a single label, the second box stays empty.
    Edit_ikinci->setText(a.adet >= 2 ? seri_numarasi(a, 1) : QString());
    Edit_son->setText(son);
  } catch (const DatabaseError&) {
    // Any DatabaseError from reading or numbering blanks the three preview boxes.
    for (QLineEdit* e : {Edit_ilk, Edit_ikinci, Edit_son}) e->clear();
  }
}

void Tbc_toplu_ekle_F::OlusturClick() {
  // A click that comes in during a run through processEvents is ignored.
  if (calisiyor_) return;
  // Inputs that are no numbers are refused before the question, in the window's language.
  SeriAyarlari a;
  try {
    a = ayarlar();
  } catch (const DatabaseError&) {
    prompter().warning(QStringLiteral("Uyarı"),
                       QStringLiteral("\"%1\" bir tam sayı değil.\r\"Belirtilen Basamağa Tamamla\" "
                                      "kutusuna basamak sayısını yazınız.")
                           .arg(ComboBox_basamak->currentText()));
    ComboBox_basamak->setFocus();
    return;
  }
  try {
    // Numbering the first record only checks the start text; its result is dropped.
    seri_numarasi(a, 0);
  } catch (const DatabaseError&) {
    prompter().warning(QStringLiteral("Uyarı"),
                       QStringLiteral("\"%1\" bir sayı değil.\r\"Verilmeye Hazır Numara\" "
                                      "kutusuna serinin ilk numarasını yazınız.")
                           .arg(a.baslangic));
    Edit_baslangic->setFocus();
    return;
  }
  // The confirmation text begins with the label count; only Yes goes on, and No is the default.
  if (prompter().question(QStringLiteral("Onayla"), QString::number(a.adet) + mesaj(1045),
                          PromptIcon::Question,
                          PromptButton::Yes | PromptButton::No | PromptButton::Cancel,
                          PromptButton::No) != PromptButton::Yes)
    return;
  // A series run again, or one overlapping numbers the catalogue has, is seen before it is made.
  std::vector<bool> atla;
  int atlanan = 0;
  {
    // The wait cursor covers only the repeat search and ends before tekrar_sorusu asks.
    TekrarRaporu r = [&] {
      BeklemeImleci imlec;
      return tekrarlari_bul(liste_.data(), seri_numaralari(a));
    }();
    if (!r.bos()) {
      switch (tekrar_sorusu(r)) {
        case TekrarKarari::Dur:
          return;
        case TekrarKarari::Atla:
          // Atla passes the per-number repeat marks to seri_olustur and keeps their count for the
          // report; Ekle makes every number; Dur leaves with nothing made and nothing saved.
          atla = std::move(r.tekrar);
          atlanan = r.toplam();
          break;
        case TekrarKarari::Ekle:
          break;
      }
    }
  }
  // The inputs are saved once the run is certain, so they stay even if the run fails or is
  // stopped.
  hatirla();
  calisiyor_ = true;
  dur_ = false;
  Button_olustur->setEnabled(false);
  Button_iptal->setText(QStringLiteral("DURDUR"));
  // Bitir restores the bar, the flag, both buttons and the list's buttons on every exit from here,
  // an error included.
  struct Bitir {
    Tbc_toplu_ekle_F* f;
    ~Bitir() {
      f->liste_.ilerleme(0, 0);
      f->calisiyor_ = false;
      f->Button_olustur->setEnabled(true);
      f->Button_iptal->setText(QStringLiteral("İPTAL"));
      f->liste_.butonlari_ayarla();
    }
  } bitir{this};
  // The bar has one step more than the labels: 1 of adet+1 before the first record, then y+1 of
  // t+1; with 20 labels reported as t=20 it starts at 1/21 and ends at 21/21.
  liste_.ilerleme(1, a.adet + 1);
  QElapsedTimer son_guncelleme;
  son_guncelleme.start();
  int eklenen = 0;
  try {
    eklenen = seri_olustur(
        liste_.data(), a,
        [&, ilk = true](int y, int t) mutable {
          // The bar and the stop button get their turn a few times a second.
          if (ilk || y == t || son_guncelleme.elapsed() >= 50) {
            ilk = false;  // the first record added, whatever its place after skipped repeats
            liste_.ilerleme(y + 1, t + 1);
            // processEvents lets the DURDUR click or Esc set dur_ mid-run; apart from the first
            // and last reports, it runs at most once every 50 ms.
            QApplication::processEvents();
            son_guncelleme.restart();
          }
        },
        [this] { return dur_; }, atla);
  } catch (const SeriHatasi& e) {
    // The error with the handler's advice, then how much of the series the catalogue holds.
    ApplicationEvents1Exception(e.message(), hata_sinifi(e));
    prompter().warning(
        QStringLiteral("Uyarı"),
        e.kaydedilen ? QStringLiteral(
                           "Seri barkod oluşturma bir hata ile kesildi: %1 / %2 kayıt kaydedildi.")
                           .arg(*e.kaydedilen)
                           .arg(e.toplam)
                     : QStringLiteral("Seri barkod oluşturma bir hata ile kesildi; kaç kaydın "
                                      "kaydedildiği okunamadı. Barkod listesini denetleyiniz."));
    return;
  }
  // With 20 labels, 3 skipped and 17 added, the skip report is shown; any other shortfall is
  // reported as a stop; all 20 added shows message 1046.
  if (atlanan > 0 && eklenen + atlanan == a.adet)
    prompter().information(
        QStringLiteral("Bilgi"),
        QStringLiteral("%1 kayıt eklendi; katalogda ya da seride tekrarlanan %2 numara atlandı.")
            .arg(eklenen)
            .arg(atlanan));
  else if (eklenen < a.adet)
    prompter().information(
        QStringLiteral("Bilgi"),
        QStringLiteral("Seri barkod oluşturma durduruldu: %1 / %2 kayıt eklendi.")
            .arg(eklenen)
            .arg(a.adet));
  else
    prompter().information(QStringLiteral("Bilgi"), mesaj(1046));
}

void Tbc_toplu_ekle_F::IptalClick() {
  // During a run the button reads DURDUR and only asks the run to stop.
  if (calisiyor_) {
    dur_ = true;
    return;
  }
  reject();
}

void Tbc_toplu_ekle_F::reject() {
  if (calisiyor_) {  // Esc or the close box while running stops the series
    dur_ = true;
    return;
  }
  // The geometry is saved on every close outside a run; hatirla also saves it with the inputs
  // before each run.
  QSettings().setValue(anahtar + "konum", saveGeometry());
  QDialog::reject();
}

void Tbc_toplu_ekle_F::hatirla() {
  QSettings s;
  s.setValue(anahtar + "onek", Edit_onek->text());
  s.setValue(anahtar + "baslangic", Edit_baslangic->text());
  s.setValue(anahtar + "basamak", ComboBox_basamak->currentText());
  s.setValue(anahtar + "sonek", Edit_sonek->text());
  s.setValue(anahtar + "artis", SpinEdit_artis->value());
  s.setValue(anahtar + "adet", SpinEdit_adet->value());
  s.setValue(anahtar + "konum", saveGeometry());
}
