/*
 * Builds the Excel import panel laid over a card: the row range, barcode number, format and print
 * count, plus ten text columns chosen by column letter, with the design's text names bound to the
 * design record. BaslatClick checks the choices in ayarlari_oku, stores them in QSettings, posts
 * or cancels the card's pending records, asks for a file and hands everything to excelden_al while
 * a progress panel covers the whole panel. The lists' texts are loaded from the settings at
 * construction and saved at each start and when a dialog card finishes. After a finished import
 * the result is reported and the card is closed.
 */
#include "excel_giris_paneli.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "excel/excel_hatasi.h"
#include "excel/sutun.h"
#include "i18n/mesajlar.h"
#include "store/barkod_kurallari.h"
#include "store/datam.h"
#include "store/errors.h"
#include "store/prompter.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/data_source.h"

namespace {

const QString uyari = QStringLiteral("UYARI");
// Each list's text is stored under this prefix plus the list's object name, so renaming a list
// loses its remembered value.
const QString anahtar = QStringLiteral("bar_kart/excel/");

// Gives the entries 1 to 20; the last-row list also offers 100, 200 and 500. Both lists are
// editable, so any other number can be typed.
QStringList satir_secenekleri(bool son) {
  QStringList l;
  for (int n = 1; n <= 20; ++n) l << QString::number(n);
  if (son) l << QStringLiteral("100") << QStringLiteral("200") << QStringLiteral("500");
  return l;
}

// An editable list with the given entries, empty to start with.
QComboBox* liste(QWidget* sahip, const QString& ad, const QStringList& secenekler) {
  auto* c = new QComboBox(sahip);
  c->setObjectName(ad);
  c->setEditable(true);
  c->addItems(secenekler);
  // With no entry selected and an empty edit text, a list left untouched reads as empty in
  // ayarlari_oku.
  c->setCurrentIndex(-1);
  c->setEditText(QString());
  c->setMinimumContentsLength(5);
  return c;
}

// A column list: the letters, after an empty entry that leaves the field out. Typed letters
// become capitals, the only form the letters are known in.
QComboBox* sutun_listesi(QWidget* sahip, const QString& ad) {
  // The empty first entry lets the user pick "no column" from the list.
  QComboBox* c = liste(sahip, ad, QStringList{QString()} + sutun_harfleri());
  QLineEdit* e = c->lineEdit();
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
    const QString buyuk = t.toUpper();
    // Text already in capitals is left alone, so the line edit is not reset needlessly.
    if (buyuk == t) return;
    // setText moves the cursor, so its place is restored: typing "b" after "A" gives "AB" with the
    // cursor still after the second letter.
    const int imlec = e->cursorPosition();
    e->setText(buyuk);
    e->setCursorPosition(imlec);
  });
  return c;
}

QLabel* etiket(const QString& metin, QWidget* sahip) {
  auto* l = new QLabel(metin, sahip);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// The row numbers the user typed; 0 when the text is no row number.
int satir_numarasi(const QString& metin) {
  bool ok = false;
  // Surrounding spaces are dropped: " 5 " gives 5, while "0", "-3" or "x" give 0, which
  // ayarlari_oku rejects.
  const int n = metin.trimmed().toInt(&ok);
  return ok && n >= 1 ? n : 0;
}

}  // namespace

ExcelGirisPaneli::ExcelGirisPaneli(TData& data, QWidget* kart)
    : QGroupBox(QStringLiteral("Sütun Bilgisi"), kart), data_(data) {
  setObjectName(QStringLiteral("GroupBox_excelgiris_1"));
  setAutoFillBackground(true);
  // The ten name edits bind to this source over the design record, and kartin_kayitlarini_kaydet
  // commits their edits before posting.
  bar_dzyn_S = new DataSource(data_.bar_dzyn, this);

  // The lists keep a readable width in the middle of a maximised card.
  auto* dis = new QHBoxLayout(this);
  // The card gives the size: the wrapped instruction must not make the panel taller than it.
  dis->setSizeConstraint(QLayout::SetNoConstraint);
  auto* icerik = new QWidget(this);
  icerik->setMaximumWidth(1100);
  dis->addStretch();
  // The stretches on both sides take the width the content leaves once it reaches its 1100-pixel
  // limit, which keeps it centred.
  dis->addWidget(icerik, 100);
  dis->addStretch();
  auto* ana = new QVBoxLayout(icerik);
  auto* aciklama = new QLabel(
      QStringLiteral("Excel dosyasında bulunan sütunların, programınızda aşağıdaki hangi alana "
                     "denk geldiğini belirterek BAŞLAT butonuna basınız.."),
      this);
  aciklama->setWordWrap(true);
  QFont f = aciklama->font();
  f.setBold(true);
  aciklama->setFont(f);
  ana->addWidget(aciklama);

  auto* iki_sutun = new QHBoxLayout;
  // Left: rows, number, format, print count.
  auto* sol = new QGridLayout;
  ilk_satir = liste(this, QStringLiteral("ComboBox_ilk_satir"), satir_secenekleri(false));
  son_satir = liste(this, QStringLiteral("ComboBox_son_satir"), satir_secenekleri(true));
  numara_sutunu = sutun_listesi(this, QStringLiteral("ComboBox_numara_sutunu"));
  format =
      liste(this, QStringLiteral("ComboBox_format"), QStringList{QString()} + barkod_formatlari);
  // "Code 128" is set as the edit text, not as a selected entry; a value saved earlier replaces it
  // when ayarlari_yukle runs.
  format->setEditText(QStringLiteral("Code 128"));
  format_sutunu = sutun_listesi(this, QStringLiteral("ComboBox_format_sutunu"));
  adet_sutunu = sutun_listesi(this, QStringLiteral("ComboBox_adet_sutunu"));
  int r = 0;
  sol->addWidget(etiket(QStringLiteral("Kayıtların Başladığı Satır :  "), this), r, 0);
  sol->addWidget(ilk_satir, r++, 1);
  sol->addWidget(etiket(QStringLiteral("Kayıtların Bittiği Satır :  "), this), r, 0);
  sol->addWidget(son_satir, r++, 1);
  // An empty 12-pixel row separates the row range from the column choices.
  sol->setRowMinimumHeight(r++, 12);
  sol->addWidget(etiket(QStringLiteral("BARKOD NUMARASI :  "), this), r, 0);
  sol->addWidget(numara_sutunu, r, 1);
  sol->addWidget(new QLabel(QStringLiteral("Sütunundan Al"), this), r++, 2);
  sol->addWidget(etiket(QStringLiteral("Barkod Formatı :  "), this), r, 0);
  sol->addWidget(format, r++, 1, 1, 2);
  sol->addWidget(etiket(QStringLiteral("ya da Formatı :  "), this), r, 0);
  sol->addWidget(format_sutunu, r, 1);
  sol->addWidget(new QLabel(QStringLiteral("Sütunundan Al"), this), r++, 2);
  sol->addWidget(etiket(QStringLiteral("Baskı Adedi :  "), this), r, 0);
  sol->addWidget(adet_sutunu, r, 1);
  sol->addWidget(new QLabel(QStringLiteral("Sütunundan Al"), this), r++, 2);
  sol->setAlignment(Qt::AlignTop);  // the short column stays at the top
  iki_sutun->addLayout(sol);
  iki_sutun->addSpacing(40);

  // Right: the ten text columns with the design's name of each text.
  auto* sag = new QGridLayout;
  sag->addWidget(new QLabel(QStringLiteral("Sütun"), this), 0, 1);
  sag->addWidget(new QLabel(QStringLiteral("Dizayndaki Adı"), this), 0, 2);
  for (int n = 0; n < 10; ++n) {
    yazi_sutunlari[n] = sutun_listesi(this, QStringLiteral("ComboBox_yazi_sutunu_%1").arg(n + 1));
    yazi_adlari[n] = new BoundLineEdit(this);
    yazi_adlari[n]->setObjectName(QStringLiteral("DBEdit_yazi_tanim_%1").arg(n + 1));
    // Edit n, counted from 1 to 10, shows and changes the current design's Yazi_n_Tanim field.
    yazi_adlari[n]->bind(*bar_dzyn_S, QStringLiteral("Yazi_%1_Tanim").arg(n + 1));
    sag->addWidget(etiket(QStringLiteral("Yazı Ekle -%1 :  ").arg(n + 1), this), n + 1, 0);
    sag->addWidget(yazi_sutunlari[n], n + 1, 1);
    sag->addWidget(yazi_adlari[n], n + 1, 2);
  }
  sag->setColumnStretch(2, 1);
  iki_sutun->addLayout(sag, 1);
  ana->addSpacing(12);
  ana->addLayout(iki_sutun);

  auto* dugmeler = new QHBoxLayout;
  baslat = new QPushButton(QStringLiteral("EXCELDEN BİLGİ GİRİŞİNİ BAŞLAT"), this);
  baslat->setObjectName(QStringLiteral("Button_excel_baslat"));
  baslat->setMinimumHeight(44);
  QFont bf = baslat->font();
  bf.setBold(true);
  baslat->setFont(bf);
  cikis = new QPushButton(QStringLiteral("Çıkış"), this);
  cikis->setObjectName(QStringLiteral("Button_excel_cikis"));
  cikis->setMinimumHeight(44);
  dugmeler->addStretch();
  dugmeler->addWidget(baslat);
  dugmeler->addWidget(cikis);
  dugmeler->addStretch();
  ana->addSpacing(12);
  ana->addLayout(dugmeler);
  ana->addStretch();

  // The progress panel: over the whole panel while the import runs.
  ilerleme_paneli = new QFrame(this);
  // The overlay is a child frame placed by geometry rather than in a layout, so it can cover every
  // other widget of the panel.
  ilerleme_paneli->setObjectName(QStringLiteral("Panel_excel_ilerleme"));
  ilerleme_paneli->setFrameShape(QFrame::StyledPanel);
  ilerleme_paneli->setAutoFillBackground(true);
  auto* il = new QVBoxLayout(ilerleme_paneli);
  auto* bekleyin =
      new QLabel(QStringLiteral("LÜTFEN BEKLEYİN..   EXCEL LİSTESİ PROGRAM İÇERİĞİNE ALINIYOR.."),
                 ilerleme_paneli);
  bekleyin->setAlignment(Qt::AlignCenter);
  bekleyin->setFont(bf);
  ilerleme_toplam = new QLabel(ilerleme_paneli);
  ilerleme_metni = new QLabel(ilerleme_paneli);
  for (QLabel* l : {ilerleme_toplam, ilerleme_metni}) l->setAlignment(Qt::AlignCenter);
  ilerleme = new QProgressBar(ilerleme_paneli);
  il->addStretch();
  il->addWidget(bekleyin);
  il->addWidget(ilerleme_toplam);
  il->addWidget(ilerleme);
  il->addWidget(ilerleme_metni);
  il->addStretch();
  // It stays hidden until BaslatClick shows it, and resizeEvent keeps it the size of the panel.
  ilerleme_paneli->hide();

  connect(baslat, &QPushButton::clicked, this, &ExcelGirisPaneli::BaslatClick);
  connect(cikis, &QPushButton::clicked, this, &ExcelGirisPaneli::karti_kapat);
  // This runs after every list exists, because ayarlari_yukle touches each one.
  ayarlari_yukle();
  // Only a dialog card saves the lists when it finishes; under any other card they are saved only
  // at each start.
  if (auto* d = qobject_cast<QDialog*>(kart))
    connect(d, &QDialog::finished, this, &ExcelGirisPaneli::ayarlari_kaydet);
  if (kart) {
    // The panel is not in the card's layout, so it follows the card's resizes through eventFilter.
    kart->installEventFilter(this);
    setGeometry(kart->rect());
  }
}

bool ExcelGirisPaneli::eventFilter(QObject* nesne, QEvent* olay) {
  // The panel fills the card whatever its size.
  if (nesne == parent() && olay->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QGroupBox::eventFilter(nesne, olay);
}

void ExcelGirisPaneli::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  // Keeps the overlay covering the whole panel, even while an import is running.
  ilerleme_paneli->setGeometry(rect());
}

// ---------------------------------------------------------------- remembered lists

void ExcelGirisPaneli::ayarlari_yukle() {
  QSettings s;
  // Only keys present in the settings change a list; a missing key keeps the constructor's text,
  // such as "Code 128".
  auto yukle = [&](QComboBox* c) {
    const QString k = anahtar + c->objectName();
    if (s.contains(k)) c->setEditText(s.value(k).toString());
  };
  for (QComboBox* c : {ilk_satir, son_satir, numara_sutunu, format, format_sutunu, adet_sutunu})
    yukle(c);
  for (QComboBox* c : yazi_sutunlari) yukle(c);
}

void ExcelGirisPaneli::ayarlari_kaydet() const {
  QSettings s;
  // currentText is stored, so a typed value that matches no list entry is remembered too.
  auto kaydet = [&](QComboBox* c) { s.setValue(anahtar + c->objectName(), c->currentText()); };
  for (QComboBox* c : {ilk_satir, son_satir, numara_sutunu, format, format_sutunu, adet_sutunu})
    kaydet(c);
  for (QComboBox* c : yazi_sutunlari) kaydet(c);
}

// ---------------------------------------------------------------- the import

bool ExcelGirisPaneli::ayarlari_oku(ExcelGirisAyarlari& a) {
  // Shows the warning, moves focus to the list at fault and yields false, so each check can return
  // it directly.
  auto red = [&](QComboBox* c, const QString& metin) {
    prompter().warning(uyari, metin);
    c->setFocus();
    return false;
  };
  // An empty row field gets the message catalogue's text, while text that is no positive number
  // gets the messages below.
  if (ilk_satir->currentText().trimmed().isEmpty()) return red(ilk_satir, mesaj(1009));
  if (son_satir->currentText().trimmed().isEmpty()) return red(son_satir, mesaj(1010));
  a.ilk_satir = satir_numarasi(ilk_satir->currentText());
  if (a.ilk_satir == 0)
    return red(ilk_satir, QStringLiteral("Kayıtların başladığı satır '%1' bir satır numarası "
                                         "değil: 1, 2, 3 ... gibi bir sayı yazınız.")
                              .arg(ilk_satir->currentText()));
  a.son_satir = satir_numarasi(son_satir->currentText());
  if (*a.son_satir == 0)
    return red(son_satir, QStringLiteral("Kayıtların bittiği satır '%1' bir satır numarası "
                                         "değil: 1, 2, 3 ... gibi bir sayı yazınız.")
                              .arg(son_satir->currentText()));

  auto sutun = [&](QComboBox* c, const QString& ad, QString& hedef) {
    // Trimmed and turned to capitals, " ab " becomes "AB". Empty text leaves the field out; any
    // other text must give a column number other than 0.
    const QString t = c->currentText().trimmed().toUpper();
    if (!t.isEmpty() && sutun_numarasi(t) == 0)
      return red(c, QStringLiteral("%1: '%2' bir sütun harfi değil. Sütunlar A ... Z, AA ... "
                                   "AZ, BA ... BZ, CA ... CG harfleriyle seçilir.")
                        .arg(ad, c->currentText()));
    hedef = t;
    return true;
  };
  if (!sutun(numara_sutunu, QStringLiteral("BARKOD NUMARASI"), a.numara_sutunu)) return false;
  const QString f = format->currentText().trimmed();
  if (!f.isEmpty()) {
    // The match ignores case, and the stored value is spelled as in barkod_formatlari, whatever
    // case was typed; an empty format leaves a.format untouched.
    auto it =
        std::find_if(barkod_formatlari.begin(), barkod_formatlari.end(),
                     [&](const QString& b) { return b.compare(f, Qt::CaseInsensitive) == 0; });
    if (it == barkod_formatlari.end())
      return red(format, QStringLiteral("'%1' bir barkod formatı değil. Formatlar: %2")
                             .arg(f, barkod_formatlari.join(QStringLiteral(", "))));
    a.format = *it;
  }
  if (!sutun(format_sutunu, QStringLiteral("Barkod Formatı sütunu"), a.format_sutunu)) return false;
  // The checks run in order (number, format, format column, the ten texts, print count), and the
  // first failure stops and focuses its list.
  for (int n = 0; n < 10; ++n)
    if (!sutun(yazi_sutunlari[n], QStringLiteral("Yazı Ekle -%1").arg(n + 1), a.yazi_sutunlari[n]))
      return false;
  if (!sutun(adet_sutunu, QStringLiteral("Baskı Adedi"), a.adet_sutunu)) return false;

  // At least a number, print-count or text column is required; a format column alone is not
  // enough.
  bool biri_var = !a.numara_sutunu.isEmpty() || !a.adet_sutunu.isEmpty();
  for (const QString& s : a.yazi_sutunlari) biri_var = biri_var || !s.isEmpty();
  if (!biri_var)
    return red(numara_sutunu, QStringLiteral("Hiçbir sütun seçilmedi: en az barkod numaralarının "
                                             "ya da bir yazının hangi sütunda olduğunu seçiniz."));
  return true;
}

void ExcelGirisPaneli::kartin_kayitlarini_kaydet() {
  // The text names may have been changed here.
  bar_dzyn_S->commitEdited();
  Dataset& dz = data_.bar_dzyn;
  if (dz.State() == DatasetState::Edit || dz.State() == DatasetState::Insert) dz.Post();
  // The empty record the card starts with on an empty catalogue is not one of the file's.
  Dataset& bb = data_.bar_bilgi;
  if (bb.State() == DatasetState::Insert &&
      bb.FieldByName(QStringLiteral("Numarasi")).AsString().isEmpty())
    bb.Cancel();
  else if (bb.State() == DatasetState::Edit || bb.State() == DatasetState::Insert)
    bb.Post();
}

void ExcelGirisPaneli::BaslatClick() {
  ExcelGirisAyarlari a;
  if (!ayarlari_oku(a)) return;
  // The settings are saved only after every check passes, so rejected choices are never
  // remembered.
  ayarlari_kaydet();
  // Abort ends the start without a message; a database error is shown. In both cases nothing is
  // imported.
  try {
    kartin_kayitlarini_kaydet();
  } catch (const Abort&) {
    return;
  } catch (const DatabaseError& e) {
    prompter().error(QStringLiteral("Hata"), e.message());
    return;
  }

  prompter().information(QStringLiteral("Bilgi"), mesaj(1011));
  const QString dosya = prompter().openFile(
      QStringLiteral("Excelden Giriş Yapılacak Dosyayı Seçiniz.."), QString(),
      QStringLiteral("Excel dosyaları (*.xls *.xlsx *.ods *.csv);;Tüm dosyalar (*)"));
  // Cancelling the file dialog stops here, although the records were already posted and the
  // settings saved.
  if (dosya.isEmpty()) return;

  ilerleme_paneli->setGeometry(rect());
  ilerleme_paneli->show();
  ilerleme_paneli->raise();
  // The first count comes from the typed rows: rows 2 to 101 give 100. ilerlemeyi_goster replaces
  // it when the import reports its own total.
  ilerleme_toplam->setText(
      QStringLiteral("Toplam %1 Kayıt Alınacak").arg(*a.son_satir - a.ilk_satir + 1));
  ilerleme_metni->setText(QStringLiteral("0. Kayıt İşleniyor.."));
  ilerleme->setRange(0, 0);  // reading the file
  // Lets the overlay paint before the blocking read; user input stays queued rather than being
  // handled in the meantime.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  // Hides the overlay on every return or exception from here on, whether excelden_al finishes or
  // throws.
  struct Gizle {
    QWidget* w;
    ~Gizle() { w->hide(); }
  } gizle{ilerleme_paneli};
  ExcelGirisSonucu sonuc;
  try {
    sonuc = excelden_al(
        data_, dosya, a, [this](int y, int t) { ilerlemeyi_goster(y, t); },
        [this](const TekrarRaporu& r) {
          ilerleme_paneli->hide();  // the question over the panel's wait text
          return tekrar_sorusu(r);
        });
  } catch (const ExcelHatasi& e) {
    prompter().error(QStringLiteral("Hata"),
                     QStringLiteral("Excel dosyasından bilgi alınamadı; hiçbir kayıt "
                                    "eklenmedi.\r\r%1")
                         .arg(e.aciklama()));
    return;
  } catch (const DatabaseError& e) {
    prompter().error(QStringLiteral("Hata"),
                     QStringLiteral("Kayıtlar eklenirken hata oluştu:\r%1\r\rHatadan önce "
                                    "kaydedilen kayıtlar listede duruyor.")
                         .arg(e.message()));
    return;
  }
  ilerleme_paneli->hide();
  // When the duplicate question stopped the import, only this message is shown and the card stays
  // open.
  if (sonuc.durduruldu) {
    prompter().information(
        QStringLiteral("Bilgi"),
        QStringLiteral("Tekrarlanan numaralar nedeniyle hiçbir kayıt eklenmedi."));
    return;
  }
  sonucu_goster(dosya, sonuc);
  // The card closes only after a finished import; after an error or a stop it stays open for
  // another try.
  karti_kapat();
}

void ExcelGirisPaneli::ilerlemeyi_goster(int yapilan, int toplam) {
  // Repainting every record would cost more than the records themselves.
  if (yapilan != 1 && yapilan != toplam && son_gosterim_.isValid() && son_gosterim_.elapsed() < 50)
    return;
  son_gosterim_.start();
  // The range changes only when the total does, and the first call also ends the busy bar set in
  // BaslatClick.
  if (ilerleme->maximum() != toplam) {
    ilerleme->setRange(0, toplam);
    ilerleme_toplam->setText(QStringLiteral("Toplam %1 Kayıt Alınacak").arg(toplam));
  }
  ilerleme->setValue(yapilan);
  ilerleme_metni->setText(QStringLiteral("%1. Kayıt İşleniyor..").arg(yapilan));
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ExcelGirisPaneli::sonucu_goster(const QString& dosya, const ExcelGirisSonucu& s) {
  QString metin = QStringLiteral("'%1' dosyasının %2 - %3 satırlarından %4 kayıt eklendi.")
                      .arg(QFileInfo(dosya).fileName())
                      .arg(s.ilk_satir)
                      .arg(s.son_satir)
                      .arg(s.eklenen);
  if (!s.atlananlar.empty()) {
    // The count is of skipped rows, not of the grouped ranges below it.
    metin += QStringLiteral("\r\rAlınmayan satırlar (%1):").arg(s.atlananlar.size());
    // Neighbouring rows left out for the same reason share one line ("12 - 40: boş satır").
    constexpr size_t en_cok = 25;
    // Only the first 25 ranges are listed, each with the reason taken from its sample entry.
    const std::vector<AtlananAralik> araliklar = atlanan_araliklar(s.atlananlar);
    for (size_t i = 0; i < araliklar.size() && i < en_cok; ++i) {
      const AtlananAralik& r = araliklar[i];
      const QString aralik =
          r.ilk == r.son ? QString::number(r.ilk) : QStringLiteral("%1 - %2").arg(r.ilk).arg(r.son);
      metin += QStringLiteral("\r  Satır %1: %2").arg(aralik, r.ornek->aciklama);
    }
    if (araliklar.size() > en_cok) {
      int kalan = 0;
      // Rows of the unlisted ranges are summed: ranges 30-39 and 50 beyond the 25th add 11.
      for (size_t i = en_cok; i < araliklar.size(); ++i)
        kalan += araliklar[i].son - araliklar[i].ilk + 1;
      metin += QStringLiteral("\r  ... ve %1 satır daha").arg(kalan);
    }
  }
  prompter().information(QStringLiteral("Bilgi"), metin);
}

void ExcelGirisPaneli::karti_kapat() {
  // A dialog card is rejected, so its finished signal still saves the lists; any other parent is
  // simply closed.
  if (auto* d = qobject_cast<QDialog*>(parentWidget()))
    d->reject();
  else if (parentWidget())
    parentWidget()->close();
}
