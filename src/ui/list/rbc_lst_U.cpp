/*
 * Builds the barcode list window and wires its buttons, menu actions, shortcuts and criterion
 * boxes to member commands; most of them run through calistir, so an error a command throws is
 * caught there. Opening restores the saved geometry, names the ten text criteria after the current
 * design, fills the design list and applies empty criteria through TumuClick. Every command works
 * on data_.bar_bilgi as filtered. FiltreleClick turns the criteria into the filter text.
 * Field-wide changes go through alan_degistir, which drives the progress bar and reports partial
 * saves. Closing, by done() or by the destructor, runs kapat_temizle once to settle a pending
 * edit, drop the filter and give the text fields back their own names.
 */
#include "rbc_lst_U.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "barkodsil_U.h"
#include "bc_toplu_ekle_U.h"
#include "i18n/mesajlar.h"
#include "rbc_toplu_U.h"
#include "store/barkod_kurallari.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/errors.h"
#include "store/liste_suzgeci.h"
#include "store/prompter.h"
#include "store/satir_klonu.h"
#include "store/toplu_guncelleme.h"
#include "ui/app/bekleme_imleci.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/excel/liste_excel.h"
#include "ui/printing/baski_baslat.h"
#include "ui/widgets/dataset_grid.h"
#include "ui/widgets/dataset_model.h"
#include "ui/widgets/number_editor.h"

namespace {

// Field of bar_dzyn that holds a design's name; the drop-down's items and the Locate in
// ComboBox_dizaynChange both use it.
const QString DIZAYN_ADI = QStringLiteral("DIZAYN_ADI");
// QSettings key of the window geometry; SablonKaydetClick writes it and the constructor reads it.
const QString konum_anahtari = QStringLiteral("rbc_lst/konum");
// Panel_kriter heights. panel_katli tells the folded state by comparing the maximum height with
// katli_yukseklik, so the two values must differ.
constexpr int katli_yukseklik = 30;
constexpr int acik_yukseklik = 165;

// Built once, on the first call; the letters split at spaces become the choices of the group
// drop-down.
const QStringList& turk_harfleri() {
  static const QStringList l =
      QStringLiteral("A B C Ç D E F G Ğ H I İ J K L M N O Ö P R S Ş T U Ü V Y Z")
          .split(QLatin1Char(' '));
  return l;
}

// Field name of text n, counted from 1: yazi_alani(3) is "YAZI_METNI_3". The grid columns, the
// captions and the reset at closing all use it.
QString yazi_alani(int n) {
  return QStringLiteral("YAZI_METNI_%1").arg(n);
}

// The grid's columns: field, width in characters.
std::vector<DatasetModel::Column> sutunlar() {
  // The order here is the grid's column order: four leading fields, the ten texts, then five more,
  // 19 columns in all.
  std::vector<DatasetModel::Column> c{{QStringLiteral("SECILDI"), 5},
                                      {QStringLiteral("BASKI_ADEDI"), 10},
                                      {QStringLiteral("Formati"), 10},
                                      {QStringLiteral("Numarasi"), 25}};
  for (int n = 1; n <= 10; ++n) c.push_back({yazi_alani(n), 20});
  c.push_back({QStringLiteral("Resim_Yolu_38"), 30});
  c.push_back({QStringLiteral("SHAPE_39"), 20});
  c.push_back({QStringLiteral("SEMBOL_ADI_40"), 20});
  c.push_back({QStringLiteral("Grubu"), 10});
  c.push_back({QStringLiteral("AUTO_BARBILGI_NO"), 10});
  return c;
}

// An editable drop-down that starts with no item chosen (index -1). NoInsert keeps typed text out
// of the items, so a typed value acts only as a criterion.
QComboBox* secenekli(QWidget* ust, const QStringList& secenekler) {
  auto* c = new QComboBox(ust);
  c->setEditable(true);
  c->addItems(secenekler);
  c->setCurrentIndex(-1);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// With autoDefault off, a button that gets focus does not become the dialog's default, so Enter
// does not press it.
QPushButton* dugme(QWidget* ust, const QString& yazi) {
  auto* b = new QPushButton(yazi, ust);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// The widgets and shortcuts must exist before the opening job runs, because that job fills
// ComboBox_dizayn and calls TumuClick.
Trbc_lst_F::Trbc_lst_F(TData& data, QWidget* sahip) : QDialog(sahip), data_(data) {
  setObjectName(QStringLiteral("rbc_lst_F"));
  liste_acik = true;
  liste_baskisi_calistir = [](TData& d, QWidget* s) { return liste_baskisi(d, s); };
  bilesenleri_kur();
  kisayollari_kur();
  const QByteArray konum = QSettings().value(konum_anahtari).toByteArray();
  // The saved geometry is used when there is one; with none, or one that restoreGeometry refuses,
  // the window opens at 1200 x 720.
  if (konum.isEmpty() || !restoreGeometry(konum)) resize(1200, 720);

  // Opening: the texts named by the active design, the design list, then every record.
  calistir([this] {
    // The title is the owner window's title, or the application's display name when there is no
    // owner.
    QWidget* ana = parentWidget() ? parentWidget()->window() : nullptr;
    setWindowTitle(ana ? ana->windowTitle() : QApplication::applicationDisplayName());
    dizayn_basliklarini_ver();
    Dataset& dz = data_.bar_dzyn;
    // Read before the walk below moves bar_dzyn's cursor, so it is the name that was active on
    // entry.
    const QString onceki = data_.aktif_dizayn_adi();
    QStringList adlar;
    if (dz.Active()) {
      for (int i = 0; i < dz.RecordCount(); ++i) adlar << dz.ValueAt(i, DIZAYN_ADI).toString();
      dz.Last();  // as a walk over the designs leaves it
    }
    ComboBox_dizayn->addItems(adlar);
    // The captions were set before dz.Last() moved the cursor, so they stay those of the design
    // that was current on entry.
    ComboBox_dizayn->setEditText(onceki);
    TumuClick();
  });
}

// kapat_temizle guards itself, so when done() has already run it, the call here does nothing.
Trbc_lst_F::~Trbc_lst_F() {
  kapat_temizle();
}

// When Data is null, no window opens.
void Trbc_lst_F::ac(QWidget* sahip) {
  if (!Data) return;
  Trbc_lst_F f(*Data, sahip);
  f.exec();
}

// is() runs inside hatalari_yakala. The result is what hatalari_yakala returns for a job that
// yields true once is() finishes.
bool Trbc_lst_F::calistir(const std::function<void()>& is) {
  return hatalari_yakala([&] {
    is();
    return true;
  });
}

// ---------------------------------------------------------------- layout

void Trbc_lst_F::bilesenleri_kur() {
  // Three rows: the criteria panel, the grid with its command column, and the status row.
  auto* duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(4, 4, 4, 4);

  Panel_kriter = new QFrame(this);
  Panel_kriter->setFrameShape(QFrame::StyledPanel);
  // The height is fixed; paneli_katla switches it between the two heights.
  Panel_kriter->setFixedHeight(acik_yukseklik);
  auto* kriter_duzeni = new QHBoxLayout(Panel_kriter);
  kriter_duzeni->setContentsMargins(4, 2, 4, 2);

  // gecis stacks the fold, criteria and range tool buttons in a column at the left.
  auto* gecis = new QVBoxLayout;
  Button_kriterler = new QToolButton(Panel_kriter);
  Button_kriterler->setText(QStringLiteral("<"));
  Button_kriterler->setToolTip(QStringLiteral("Filtre Şartları (Alt+Sol)"));
  Button_aralik = new QToolButton(Panel_kriter);
  Button_aralik->setText(QStringLiteral(">"));
  Button_aralik->setToolTip(QStringLiteral("Kayıt Numarası Aralığı (Alt+Sağ)"));
  Button_katla = new QToolButton(Panel_kriter);
  Button_katla->setText(QStringLiteral("^ ^ ^ "));
  Button_katla->setToolTip(QStringLiteral("Paneli Katla / Aç (Alt+G)"));
  gecis->addWidget(Button_katla);
  gecis->addWidget(Button_kriterler);
  gecis->addWidget(Button_aralik);
  gecis->addStretch();
  kriter_duzeni->addLayout(gecis);

  // The range panel shares its place with Panel_kriterler and starts hidden; kriterleri_goster
  // shows one or the other.
  Panel_aralik = new QFrame(Panel_kriter);
  auto* aralik = new QGridLayout(Panel_aralik);
  Edit_ilk_no = new QLineEdit(Panel_aralik);
  Edit_son_no = new QLineEdit(Panel_aralik);
  for (QLineEdit* e : {Edit_ilk_no, Edit_son_no}) {
    // Whole, non-negative numbers of up to ten digits; eventFilter also drops keys that are not
    // digits.
    makeNumberEditor(e, {.decimals = 0, .negative = false, .integerDigits = 10});
    e->setMaximumWidth(140);
  }
  aralik->addWidget(new QLabel(QStringLiteral("Auto No Başlangıç "), Panel_aralik), 0, 0);
  aralik->addWidget(Edit_ilk_no, 0, 1);
  aralik->addWidget(new QLabel(QStringLiteral("Auto No Bitiş "), Panel_aralik), 1, 0);
  aralik->addWidget(Edit_son_no, 1, 1);
  aralik->setRowStretch(2, 1);
  aralik->setColumnStretch(2, 1);  // the labels stay beside their boxes, the space goes right
  kriter_duzeni->addWidget(Panel_aralik);
  Panel_aralik->hide();

  Panel_kriterler = new QFrame(Panel_kriter);
  auto* k = new QGridLayout(Panel_kriterler);
  k->setContentsMargins(0, 0, 0, 0);
  k->setVerticalSpacing(2);
  ComboBox_format = secenekli(Panel_kriterler, barkod_formatlari);
  ComboBox_grup = secenekli(Panel_kriterler, turk_harfleri());
  Edit_numara = new QLineEdit(Panel_kriterler);
  ComboBox_dizayn = secenekli(Panel_kriterler, {});
  ComboBox_secim =
      secenekli(Panel_kriterler, {QStringLiteral("Seçilenler"), QStringLiteral("Seçilmeyenler")});
  // yer puts a caption beside its control: logical column c takes grid columns 2c and 2c+1. It
  // returns the caption so the text captions can be renamed later.
  auto yer = [&](int satir, int sutun, const QString& baslik, QWidget* w) {
    auto* l = new QLabel(baslik, Panel_kriterler);
    k->addWidget(l, satir, sutun * 2);
    k->addWidget(w, satir, sutun * 2 + 1);
    return l;
  };
  yer(0, 0, QStringLiteral("Formatı"), ComboBox_format);
  yer(1, 0, QStringLiteral("Grubu"), ComboBox_grup);
  yer(2, 0, QStringLiteral("Barkod Numarası"), Edit_numara);
  yer(3, 0, QStringLiteral("Aktif Dizayn"), ComboBox_dizayn);
  yer(4, 0, QStringLiteral("Seçim Durumu"), ComboBox_secim);
  for (int n = 0; n < 10; ++n) {
    Edit_yazi[n] = new QLineEdit(Panel_kriterler);
    // Texts 1-5 fill logical column 1 and texts 6-10 column 2, five rows each. For example, n = 7
    // (text 8) goes to row 7 % 5 = 2, column 1 + 7 / 5 = 2.
    Label_yazi[n] =
        yer(n % 5, 1 + n / 5, QStringLiteral("Yazı Metni - %1").arg(n + 1), Edit_yazi[n]);
  }
  // Stretch 1 gives the criteria panel the spare width.
  kriter_duzeni->addWidget(Panel_kriterler, 1);

  auto* filtre = new QVBoxLayout;
  Button_filtrele = dugme(Panel_kriter, QStringLiteral("&FİLTRELE"));
  Button_tumu = dugme(Panel_kriter, QStringLiteral("&TÜMÜ"));
  for (QPushButton* b : {Button_filtrele, Button_tumu}) b->setMinimumHeight(40);
  filtre->addWidget(Button_filtrele);
  filtre->addWidget(Button_tumu);
  filtre->addStretch();
  kriter_duzeni->addLayout(filtre);
  duzen->addWidget(Panel_kriter);

  auto* orta = new QHBoxLayout;
  DBGrid1 = new DatasetGrid(this);
  // The model reads data_.bar_bilgi through the columns of sutunlar().
  model = new DatasetModel(data_.bar_bilgi, sutunlar(), DBGrid1);
  DBGrid1->bind(model);
  // Right-clicking asks for a custom menu; the handler below opens PopupMenu1 at the click point,
  // mapped from the viewport to the screen.
  DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  orta->addWidget(DBGrid1, 1);

  auto* sag = new QVBoxLayout;
  Button_kart = dugme(this, QStringLiteral("&Barkod Kartını Aç"));
  Button_gorunenleri_yaz = dugme(this, QStringLiteral("Görüntülenen Kayıtları Yazdır"));
  Button_secilenleri_yaz = dugme(this, QStringLiteral("Seçilen Kayıtları Yazdır"));
  Button_tumunu_sec = dugme(this, QStringLiteral("Tümünü Seç"));
  Button_secimleri_kaldir = dugme(this, QStringLiteral("Seçimleri Kaldır"));
  SpinEdit_adet = new QSpinBox(this);
  // 1 to 200 copies; AdetUygulaClick writes this value to every listed record.
  SpinEdit_adet->setRange(1, 200);
  SpinEdit_adet->setValue(1);
  Button_adet_uygula = dugme(this, QStringLiteral("Uygula"));
  Button_bos_adet = dugme(this, QStringLiteral("Baskı adedi 0 olanları 1 Yap"));
  Button_toplu_guncelle = dugme(this, QStringLiteral("Toplu\nGüncelle"));
  Button_toplu_sil = dugme(this, QStringLiteral("Toplu Barkod Sil"));
  Button_seri = dugme(this, QStringLiteral("Seri Barkod Oluştur"));
  Button_excele = dugme(this, QStringLiteral("E&xcele Gönder"));
  Button_excelden = dugme(this, QStringLiteral("Excelden Al"));
  Button_cikis = dugme(this, QStringLiteral("Çıkış"));
  sag->addWidget(Button_kart);
  sag->addSpacing(6);
  sag->addWidget(Button_gorunenleri_yaz);
  sag->addWidget(Button_secilenleri_yaz);
  sag->addSpacing(6);
  sag->addWidget(Button_tumunu_sec);
  sag->addWidget(Button_secimleri_kaldir);
  auto* adet = new QHBoxLayout;
  adet->addWidget(new QLabel(QStringLiteral("Tümünün Baskı Adedi :"), this));
  adet->addWidget(SpinEdit_adet);
  adet->addWidget(Button_adet_uygula);
  sag->addLayout(adet);
  sag->addWidget(Button_bos_adet);
  sag->addSpacing(6);
  sag->addWidget(Button_toplu_guncelle);
  sag->addWidget(Button_toplu_sil);
  sag->addWidget(Button_seri);
  sag->addSpacing(6);
  sag->addWidget(Button_excele);
  sag->addWidget(Button_excelden);
  sag->addStretch();
  sag->addWidget(Button_cikis);
  orta->addLayout(sag);
  duzen->addLayout(orta, 1);

  auto* durum = new QHBoxLayout;
  StatusBar_sayi = new QLabel(this);
  StatusBar_orta = new QLabel(this);
  StatusBar_durum = new QLabel(this);
  ProgressBar1 = new QProgressBar(this);
  // Stays hidden until ilerleme gets a positive total.
  ProgressBar1->hide();
  for (QLabel* l : {StatusBar_sayi, StatusBar_orta, StatusBar_durum}) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
  }
  durum->addWidget(StatusBar_sayi, 2);
  durum->addWidget(StatusBar_orta, 1);
  durum->addWidget(ProgressBar1, 2);
  durum->addWidget(StatusBar_durum, 2);
  duzen->addLayout(durum);

  PopupMenu1 = new QMenu(this);
  Action_kart = PopupMenu1->addAction(QStringLiteral("Barkod Formunu Aç"));
  Action_kart->setShortcut(Qt::Key_F10);
  Action_klonla =
      PopupMenu1->addAction(QStringLiteral("Aktif Satırı Klonla [Kopyala-Yapıştır]    ( F12 )"));
  Action_klonla->setShortcut(Qt::Key_F12);
  PopupMenu1->addSeparator();
  Action_ekle = PopupMenu1->addAction(QStringLiteral("Kayıt Ekle"));
  Action_sil = PopupMenu1->addAction(QStringLiteral("Kaydı Sil"));
  PopupMenu1->addSeparator();
  Action_sablon = PopupMenu1->addAction(QStringLiteral("Rapor Şablonunu Kaydet"));
  // Menu shortcuts would only work while the menu is open. Setting WindowShortcut here and adding
  // F10 and F12 to the window lets them work anywhere in the window.
  for (QAction* a : PopupMenu1->actions()) a->setShortcutContext(Qt::WindowShortcut);
  addActions({Action_kart, Action_klonla});
  guvenli_baglan(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p));
  });

  // bagla and eylem connect a button or an action to a void member command run through calistir;
  // the member pointer is captured by value.
  auto bagla = [this](QPushButton* b, void (Trbc_lst_F::*f)()) {
    guvenli_baglan(b, &QPushButton::clicked, this,
                   [this, f] { calistir([this, f] { (this->*f)(); }); });
  };
  // FiltreleClick returns bool, so it cannot go through bagla, which takes void members only.
  guvenli_baglan(Button_filtrele, &QPushButton::clicked, this,
                 [this] { calistir([this] { FiltreleClick(); }); });
  bagla(Button_tumu, &Trbc_lst_F::TumuClick);
  bagla(Button_kart, &Trbc_lst_F::KartClick);
  bagla(Button_gorunenleri_yaz, &Trbc_lst_F::GorunenleriYazClick);
  bagla(Button_secilenleri_yaz, &Trbc_lst_F::SecilenleriYazClick);
  bagla(Button_tumunu_sec, &Trbc_lst_F::TumunuSecClick);
  bagla(Button_secimleri_kaldir, &Trbc_lst_F::SecimleriKaldirClick);
  bagla(Button_adet_uygula, &Trbc_lst_F::AdetUygulaClick);
  bagla(Button_bos_adet, &Trbc_lst_F::BosAdetClick);
  bagla(Button_toplu_guncelle, &Trbc_lst_F::TopluGuncelleClick);
  bagla(Button_toplu_sil, &Trbc_lst_F::TopluSilClick);
  bagla(Button_seri, &Trbc_lst_F::SeriClick);
  bagla(Button_excele, &Trbc_lst_F::ExceleClick);
  bagla(Button_excelden, &Trbc_lst_F::ExceldenClick);
  // Çıkış goes straight to reject, which ends in done(), so kapat_temizle still runs.
  guvenli_baglan(Button_cikis, &QPushButton::clicked, this, &QDialog::reject);
  auto eylem = [this](QAction* a, void (Trbc_lst_F::*f)()) {
    guvenli_baglan(a, &QAction::triggered, this,
                   [this, f] { calistir([this, f] { (this->*f)(); }); });
  };
  eylem(Action_kart, &Trbc_lst_F::KartClick);
  eylem(Action_klonla, &Trbc_lst_F::KlonlaClick);
  eylem(Action_ekle, &Trbc_lst_F::KayitEkleClick);
  eylem(Action_sil, &Trbc_lst_F::KayitSilClick);
  eylem(Action_sablon, &Trbc_lst_F::SablonKaydetClick);
  // The panel switches and the fold act on widgets only and are not wrapped in calistir.
  guvenli_baglan(Button_kriterler, &QToolButton::clicked, this,
                 [this] { kriterleri_goster(true); });
  guvenli_baglan(Button_aralik, &QToolButton::clicked, this, [this] { kriterleri_goster(false); });
  guvenli_baglan(Button_katla, &QToolButton::clicked, this,
                 [this] { paneli_katla(!panel_katli()); });
  // Choosing an item from the list activates that design.
  guvenli_baglan(ComboBox_dizayn, &QComboBox::activated, this,
                 [this] { calistir([this] { ComboBox_dizaynChange(); }); });
  guvenli_baglan(ComboBox_dizayn->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    // Only a name the user typed; clearing the criteria changes nothing.
    if (ComboBox_dizayn->lineEdit()->isModified()) calistir([this] { ComboBox_dizaynChange(); });
    // Cleared every time, so the same typed name does not fire again on the next loss of focus.
    ComboBox_dizayn->lineEdit()->setModified(false);
  });

  // Enter in a criterion applies the filter; the record number boxes take digits only.
  // A drop-down hands Enter to its line edit directly, past any filter there: both are watched.
  QList<QWidget*> kriter_kutulari{Edit_ilk_no, Edit_son_no, Edit_numara};
  for (QComboBox* c : {ComboBox_format, ComboBox_grup, ComboBox_dizayn, ComboBox_secim})
    kriter_kutulari << c << c->lineEdit();
  for (QLineEdit* e : Edit_yazi) kriter_kutulari << e;
  // One filter serves every box; eventFilter tells the boxes apart by object.
  for (QWidget* w : kriter_kutulari) w->installEventFilter(this);
}

void Trbc_lst_F::kisayollari_kur() {
  // Each shortcut's job runs through calistir, so its errors are handled like a button's.
  auto kisayol = [this](const QKeySequence& k, const std::function<void()>& f) {
    auto* s = new QShortcut(k, this);
    guvenli_baglan(s, &QShortcut::activated, this, [this, f] { calistir(f); });
  };
  // Alt+F and Alt+T are the mnemonics of "&FİLTRELE" and "&TÜMÜ": a shortcut of the same keys
  // beside them would make both ambiguous, and the keys would only move the focus.
  kisayol(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { kriterleri_goster(true); });
  kisayol(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { kriterleri_goster(false); });
  kisayol(QKeySequence(Qt::ALT | Qt::Key_G), [this] { paneli_katla(!panel_katli()); });
}

// Enter in any watched box is swallowed and applies the filter. When it comes from the design box
// with a typed name, the design changes first, so the captions match before filtering.
bool Trbc_lst_F::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      QLineEdit* dizayn = ComboBox_dizayn->lineEdit();
      if ((o == ComboBox_dizayn || o == dizayn) && dizayn->isModified()) {
        dizayn->setModified(false);  // a typed design name names the texts first
        calistir([this] { ComboBox_dizaynChange(); });
      }
      calistir([this] { FiltreleClick(); });
      // Returning true keeps Enter from reaching the box or the dialog, where QDialog would look
      // for a default button.
      return true;
    }
    // In the record number boxes, a key whose text is anything but one digit is swallowed. Keys
    // with no text, such as the arrows, pass. Backspace carries text, so it is let through by its
    // key code.
    if (o == Edit_ilk_no || o == Edit_son_no) {
      const QString t = k->text();
      if (!t.isEmpty() && k->key() != Qt::Key_Backspace && !(t.size() == 1 && t[0].isDigit()))
        return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- criteria and filter

ListeKriterleri Trbc_lst_F::kriterler() const {
  // For an editable drop-down, currentText is the edit text, so a typed value counts even when it
  // is not an item.
  ListeKriterleri k;
  k.ilk_no = Edit_ilk_no->text();
  k.son_no = Edit_son_no->text();
  k.formati = ComboBox_format->currentText();
  k.grubu = ComboBox_grup->currentText();
  k.numarasi = Edit_numara->text();
  for (int n = 0; n < 10; ++n) k.yazilar[n] = Edit_yazi[n]->text();
  k.dizayn = ComboBox_dizayn->currentText();
  k.secim = ComboBox_secim->currentText();
  return k;
}

// A filter text that is too long is refused with message 1023 before bar_bilgi is touched.
bool Trbc_lst_F::FiltreleClick() {
  const QString metin = liste_suzgec_metni(kriterler());
  if (metin.size() > en_uzun_suzgec_metni) {
    prompter().message(QStringLiteral("Uyarı"), mesaj(1023), PromptIcon::Warning);
    return false;
  }
  Dataset& bb = data_.bar_bilgi;
  {
    // The wait cursor lives only in this block, so it goes back before the buttons and the status
    // are updated.
    BeklemeImleci imlec;
    const QString onceki = bb.Filter();
    // An unchanged filter that is already on is only re-read through Refresh, so records saved
    // since then show up.
    if (bb.Filtered() && metin == onceki) {
      bb.Refresh();
    } else {
      // If this fails while filtering is still off, the previous text is put back; the exception
      // is then rethrown to the caller's handler.
      try {
        bb.setFilter(metin);
        bb.setFiltered(true);
      } catch (...) {
        if (!bb.Filtered()) bb.setFilter(onceki);
        throw;
      }
    }
  }
  butonlari_ayarla();
  StatusBar_durum->setText(QStringLiteral("Filtrelenmiş Kayıtlar Listelendi     "));
  return true;
}

// Every criterion box is emptied, then the filter is applied; FiltreleClick's result is ignored
// here.
void Trbc_lst_F::TumuClick() {
  for (QLineEdit* e : {Edit_ilk_no, Edit_son_no, Edit_numara}) e->clear();
  for (QLineEdit* e : Edit_yazi) e->clear();
  for (QComboBox* c : {ComboBox_format, ComboBox_grup, ComboBox_dizayn, ComboBox_secim}) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  FiltreleClick();
}

// The commands that need a record are off when bar_bilgi is closed, the grid has no model, or
// nothing is listed. The count is blank when the grid is not bound. Button_seri and
// Button_toplu_guncelle are never changed here.
void Trbc_lst_F::butonlari_ayarla() {
  Dataset& bb = data_.bar_bilgi;
  const bool bagli = bb.Active() && DBGrid1->datasetModel();
  const bool var = bagli && !bb.IsEmpty();
  for (QPushButton* b : {Button_kart, Button_gorunenleri_yaz, Button_excele, Button_secilenleri_yaz,
                         Button_toplu_sil})
    b->setEnabled(var);
  Action_kart->setEnabled(var);
  StatusBar_sayi->setText(
      bagli ? QStringLiteral(" Listelenen Kayıt Sayısı = %1").arg(bb.RecordCount()) : QString());
}

// Names come from bar_dzyn's current record: field Yazi_3_Tanim named "X" gives the caption "3-
// X", and with no design it is "3- ". The same caption becomes bar_bilgi's display label, and
// refreshTitles carries it to the grid header.
void Trbc_lst_F::dizayn_basliklarini_ver() {
  Dataset& dz = data_.bar_dzyn;
  const bool var = dz.Active() && !dz.IsEmpty();
  for (int n = 1; n <= 10; ++n) {
    const QString ad =
        var ? dz.FieldByName(QStringLiteral("Yazi_%1_Tanim").arg(n)).AsString() : QString();
    const QString baslik = QStringLiteral("%1- %2").arg(n).arg(ad);
    Label_yazi[n - 1]->setText(baslik);
    data_.bar_bilgi.FieldByName(yazi_alani(n)).setDisplayLabel(baslik);
  }
  model->refreshTitles();
}

// An empty or unknown name falls back to the first design when there is one; with no designs, the
// typed text stays.
void Trbc_lst_F::ComboBox_dizaynChange() {
  const QString t = ComboBox_dizayn->currentText();
  if ((t.isEmpty() || ComboBox_dizayn->findText(t) < 0) && ComboBox_dizayn->count() > 0)
    ComboBox_dizayn->setCurrentIndex(0);
  if (data_.bar_dzyn.Active()) data_.bar_dzyn.Locate(DIZAYN_ADI, ComboBox_dizayn->currentText());
  dizayn_basliklarini_ver();
}

// n is counted from 1; at() throws std::out_of_range outside 1-10.
QString Trbc_lst_F::yazi_basligi(int n) const {
  return Label_yazi.at(n - 1)->text();
}

// Exactly one of the two panels is visible after this call.
void Trbc_lst_F::kriterleri_goster(bool kriterler) {
  Panel_kriterler->setVisible(kriterler);
  Panel_aralik->setVisible(!kriterler);
}

// Folding hides both panels and every button but the fold button. Unfolding from the folded state
// always shows the criteria, because folding hid the range panel.
void Trbc_lst_F::paneli_katla(bool katli) {
  Panel_kriter->setFixedHeight(katli ? katli_yukseklik : acik_yukseklik);
  Panel_kriterler->setVisible(!katli && !Panel_aralik->isVisible());
  if (katli) Panel_aralik->setVisible(false);
  Button_katla->setText(katli ? QStringLiteral("v") : QStringLiteral("^ ^ ^ "));
  for (QWidget* w : {static_cast<QWidget*>(Button_kriterler), static_cast<QWidget*>(Button_aralik),
                     static_cast<QWidget*>(Button_filtrele), static_cast<QWidget*>(Button_tumu)})
    w->setVisible(!katli);
  if (!katli && !Panel_aralik->isVisible()) Panel_kriterler->setVisible(true);
}

// Read from the maximum height that setFixedHeight sets; no separate flag is kept.
bool Trbc_lst_F::panel_katli() const {
  return Panel_kriter->maximumHeight() == katli_yukseklik;
}

// ---------------------------------------------------------------- field-wide changes

void Trbc_lst_F::ilerleme(int yapilan, int toplam) {
  // A total of 0 or less hides the bar. The done count is clamped to the total: (12, 10) shows 10
  // of 10.
  if (toplam <= 0) {
    ProgressBar1->hide();
    return;
  }
  ProgressBar1->setRange(0, toplam);
  ProgressBar1->setValue(std::min(yapilan, toplam));
  ProgressBar1->show();
  // repaint paints at once instead of waiting for the event loop, so the bar moves while a loop
  // runs.
  ProgressBar1->repaint();
}

// kosul is a TopluKosul passed as int and cast back here.
TopluSonuc Trbc_lst_F::alan_degistir(const QString& alan, const QVariant& deger, int kosul) {
  BeklemeImleci imlec;
  // Gizle hides the bar on every exit, including when listelenenleri_guncelle throws.
  struct Gizle {
    Trbc_lst_F* f;
    ~Gizle() { f->ilerleme(0, 0); }
  } gizle{this};
  TopluSonuc s =
      listelenenleri_guncelle(data_, data_.bar_bilgi, alan, deger, static_cast<TopluKosul>(kosul),
                              [this](int y, int t) { ilerleme(y, t); });
  butonlari_ayarla();
  // A partial result shows the error with saved / total, for example 40 / 100, and leaves the
  // other records as they were.
  if (!s.tamam())
    prompter().error(
        QStringLiteral("Hata"),
        QStringLiteral("%1\r%2 / %3 kayıt değiştirilip kaydedildi; diğerleri olduğu gibi kaldı.")
            .arg(s.hata)
            .arg(s.kaydedilen)
            .arg(s.toplam));
  return s;
}

void Trbc_lst_F::TumunuSecClick() {
  alan_degistir(QStringLiteral("SECILDI"), true, static_cast<int>(TopluKosul::Hepsi));
}

void Trbc_lst_F::SecimleriKaldirClick() {
  alan_degistir(QStringLiteral("SECILDI"), false, static_cast<int>(TopluKosul::Hepsi));
}

void Trbc_lst_F::AdetUygulaClick() {
  // interpretText takes a number that was typed but not yet committed, so the value applied is the
  // one the box shows.
  SpinEdit_adet->interpretText();
  alan_degistir(QStringLiteral("BASKI_ADEDI"), SpinEdit_adet->value(),
                static_cast<int>(TopluKosul::Hepsi));
}

void Trbc_lst_F::BosAdetClick() {
  // Only the records that TopluKosul::BaskiAdediBos selects get a print count of 1.
  alan_degistir(QStringLiteral("BASKI_ADEDI"), 1, static_cast<int>(TopluKosul::BaskiAdediBos));
}

// ---------------------------------------------------------------- printing

void Trbc_lst_F::GorunenleriYazClick() {
  // Before printing, the records that BaskiAdediBos selects get 1; if that update fails, nothing
  // is printed.
  if (!alan_degistir(QStringLiteral("BASKI_ADEDI"), 1, static_cast<int>(TopluKosul::BaskiAdediBos))
           .tamam())
    return;
  // The button stays off while printing. Ac's destructor runs butonlari_ayarla on any exit, which
  // enables the button again while records are listed.
  Button_gorunenleri_yaz->setEnabled(false);
  struct Ac {
    Trbc_lst_F* f;
    ~Ac() { f->butonlari_ayarla(); }
  } ac{this};
  liste_baskisi_calistir(data_, this);
}

void Trbc_lst_F::SecilenleriYazClick() {
  if (!alan_degistir(QStringLiteral("BASKI_ADEDI"), 1, static_cast<int>(TopluKosul::BaskiAdediBos))
           .tamam())
    return;
  Dataset& bb = data_.bar_bilgi;
  // secilenleri_suz is set before the Refresh below. Geri clears it, re-enables the button and
  // reapplies the filter on every exit; its errors are caught there because a destructor must not
  // throw.
  secilenleri_suz = true;
  Button_secilenleri_yaz->setEnabled(false);
  struct Geri {
    Trbc_lst_F* f;
    ~Geri() {
      secilenleri_suz = false;
      f->Button_secilenleri_yaz->setEnabled(true);
      hatalari_yakala([this] { return f->FiltreleClick(); });
    }
  } geri{this};
  // A pending edit is posted first, so it is saved before the refresh.
  if (bb.State() == DatasetState::Edit) bb.Post();
  bb.Refresh();  // now only the selected records pass
  Button_gorunenleri_yaz->setEnabled(false);
  liste_baskisi_calistir(data_, this);
}

// ---------------------------------------------------------------- other windows

void Trbc_lst_F::KartClick() {
  // Does nothing while the button is off, whatever triggered the call.
  if (!Button_kart->isEnabled()) return;
  pencere_ac(Pencere::bar_kart, this);
  // Refreshing afterwards shows the changes made in the card.
  data_.bar_bilgi.Refresh();
  butonlari_ayarla();
}

void Trbc_lst_F::TopluGuncelleClick() {
  // The bulk windows get this list so they can read its captions and drive its progress bar.
  Trbc_toplu_F f(*this);
  f.exec();
}

void Trbc_lst_F::TopluSilClick() {
  Tbarkodsil_F f(*this);
  f.exec();
  butonlari_ayarla();
}

void Trbc_lst_F::SeriClick() {
  Tbc_toplu_ekle_F f(*this);
  f.exec();
  butonlari_ayarla();
}

void Trbc_lst_F::ExceleClick() {
  excele_gonder_listeden(data_, this);
}

void Trbc_lst_F::ExceldenClick() {
  excelden_al_listeden(data_, this);
  // Refreshing shows the records brought in from Excel.
  data_.bar_bilgi.Refresh();
  butonlari_ayarla();
}

// ---------------------------------------------------------------- pop-up

void Trbc_lst_F::KlonlaClick() {
  aktif_satiri_klonla(data_);
  butonlari_ayarla();
}

void Trbc_lst_F::KayitEkleClick() {
  // Insert opens a new row in bar_bilgi; KayitSilClick cancels that row while it is still unsaved.
  data_.bar_bilgi.Insert();
  DBGrid1->setFocus();
  butonlari_ayarla();
}

void Trbc_lst_F::KayitSilClick() {
  Dataset& bb = data_.bar_bilgi;
  // An unsaved new row is cancelled, not deleted; an empty list does nothing.
  if (bb.State() == DatasetState::Insert)
    bb.Cancel();
  else if (!bb.IsEmpty())
    bb.Delete();
  butonlari_ayarla();
}

void Trbc_lst_F::SablonKaydetClick() {
  // Only the window geometry is saved; the constructor restores it.
  QSettings().setValue(konum_anahtari, saveGeometry());
}

// ---------------------------------------------------------------- closing

void Trbc_lst_F::kapat_temizle() {
  // Runs once, whether closing goes through done() or the destructor.
  if (kapandi_) return;
  kapandi_ = true;
  Dataset& bb = data_.bar_bilgi;
  hatalari_yakala([&bb] {
    // A pending edit is saved when it has changes and dropped when it has none. The filter is then
    // removed, so bar_bilgi is left unfiltered.
    if (bb.Active() && (bb.State() == DatasetState::Edit || bb.State() == DatasetState::Insert)) {
      if (bb.Modified())
        bb.Post();
      else
        bb.Cancel();
    }
    bb.setFiltered(false);
    bb.setFilter(QString());
    return true;
  });
  // The grid goes with the window; the text titles go back to the field names.
  for (int n = 1; n <= 10; ++n) bb.FieldByName(yazi_alani(n)).setDisplayLabel(yazi_alani(n));
  liste_acik = false;
}

void Trbc_lst_F::done(int r) {
  // The cleanup runs before QDialog::done ends exec, so it is finished before ac's caller goes on.
  kapat_temizle();
  QDialog::done(r);
}
