/*
 * Edits the isyeri table in place through a tabbed dialog. Each editor is registered in baglar_ by
 * baglan: typing puts the dataset into Edit and writes the field, and kayittan_doldur copies the
 * current record back into every editor. While it does so, dolduruluyor_ stops the editors' change
 * signals from writing back. Navigator actions run through gezin, which refreshes the editors
 * after the dataset call, even when it throws. Closing goes through done, which asks
 * kapanis_sorgusu unless formu_kapat forced the close; temizle then drops the form's registration
 * in the data module. The logo's path, stretch and transparency are cached in logo_* fields and
 * drawn only from that cache by logoyu_ciz.
 */
#include "isyeri_U.h"

#include <QBitmap>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include "bar_menu_U.h"
#include "enter_ilerler.h"
#include "i18n/mesajlar.h"
#include "kisayollu_dugme.h"
#include "masaustu.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/isyeri_kodu.h"
#include "store/prompter.h"
#include "store/schema.h"

namespace {

// Used both to parse typed dates and to show stored ones; its length of 10 characters also caps
// the date editors.
const QString tarih_bicimi = QStringLiteral("dd.MM.yyyy");

// An editor of a text field of the company table, as long as the field is declared.
QLineEdit* satir(QWidget* sahip, const QString& alan) {
  auto* e = new QLineEdit(sahip);
  // The editor's maximum length is the size declared for the field in the isyeri table definition.
  e->setMaxLength(tableDef(TableId::isyeri).field(alan)->size);
  return e;
}

// A date editor: as long as the date form it takes.
QLineEdit* tarih_satiri(QWidget* sahip) {
  auto* e = new QLineEdit(sahip);
  e->setMaxLength(tarih_bicimi.size());
  e->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
  return e;
}

// The states with unposted changes; Post and Cancel are only called in them.
bool duzenleniyor(const Dataset& ds) {
  return ds.State() == DatasetState::Edit || ds.State() == DatasetState::Insert;
}

// Runs `f` and then `sonra`, also when `f` throws.
template <typename F, typename S>
void ardindan(F&& f, S&& sonra) {
  // `sonra` runs exactly once: before the exception is rethrown unchanged, or after a normal
  // return.
  try {
    f();
  } catch (...) {
    sonra();
    throw;
  }
  sonra();
}

}  // namespace

QUrl web_adresi_url(const QString& web) {
  // fromUserInput adds http to a bare host name. A result with no host, or with any scheme other
  // than http or https, gives an empty QUrl, and callers test for that with isEmpty.
  const QUrl url = QUrl::fromUserInput(web.trimmed());
  if (!url.isValid() || url.host().isEmpty()) return {};
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return {};
  return url;
}

QUrl eposta_url(const QString& eposta) {
  const QString adres = eposta.trimmed();
  if (adres.isEmpty()) return {};
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  // DecodedMode takes the address characters as typed and leaves their encoding to QUrl; a blank
  // address has already returned an empty URL.
  url.setPath(adres, QUrl::DecodedMode);
  return url;
}

Tisyeri_F::Tisyeri_F(QWidget* sahip)
    : QDialog(sahip), url_ac([](const QUrl& u) { return QDesktopServices::openUrl(u); }) {
  setObjectName(QStringLiteral("isyeri_F"));
  // The dialog takes its title from the owner's top-level window.
  if (sahip) setWindowTitle(sahip->window()->windowTitle());
  auto* duzen = new QVBoxLayout(this);
  sayfalar = new QTabWidget(this);
  duzen->addWidget(sayfalar);

  // "&Genel Bilgiler"
  auto* genel = new QWidget(sayfalar);
  auto* gf = new QFormLayout(genel);
  ADI = satir(genel, QStringLiteral("ADI"));
  UNVANI = satir(genel, QStringLiteral("UNVANI"));
  YETKILISI = satir(genel, QStringLiteral("YETKILISI"));
  KODU = satir(genel, QStringLiteral("KODU"));
  KODU->setToolTip(QStringLiteral("Sonradan Değiştirilemez  "));
  // A label serves as the logo panel; right-clicking it opens logo_menusu, which is connected
  // further down.
  logo_paneli = new QLabel(QStringLiteral("Logo"), genel);
  logo_paneli->setObjectName(QStringLiteral("logo_paneli"));
  // The fixed 160x100 size matters because logoyu_ciz scales a non-stretched picture to the
  // panel's size.
  logo_paneli->setFixedSize(160, 100);
  logo_paneli->setFrameShape(QFrame::Box);
  logo_paneli->setAlignment(Qt::AlignCenter);
  logo_paneli->setToolTip(QStringLiteral("Logo fonksiyonları için sağ tıklayınız.."));
  logo_paneli->setContextMenuPolicy(Qt::CustomContextMenu);
  TEL1 = satir(genel, QStringLiteral("TEL1"));
  TEL2 = satir(genel, QStringLiteral("TEL2"));
  FAX = satir(genel, QStringLiteral("FAX"));
  ADRES = new QPlainTextEdit(genel);
  // The code editor and the logo panel share one form row.
  auto* kod_satiri = new QHBoxLayout;
  kod_satiri->addWidget(KODU);
  kod_satiri->addWidget(logo_paneli);
  gf->addRow(QStringLiteral("İşyeri Adı "), ADI);
  gf->addRow(QStringLiteral("Ünvanı "), UNVANI);
  gf->addRow(QStringLiteral("Yetkilisi "), YETKILISI);
  gf->addRow(QStringLiteral("Verilerinin Tutulacağı Klasör Adı "), kod_satiri);
  gf->addRow(QStringLiteral("Telefon 1 "), TEL1);
  gf->addRow(QStringLiteral("Telefon 2 "), TEL2);
  gf->addRow(QStringLiteral("Fax "), FAX);
  gf->addRow(QStringLiteral("Adres "), ADRES);
  sayfalar->addTab(genel, QStringLiteral("&Genel Bilgiler"));

  // "Ö&zel Bilgiler"
  auto* ozel = new QWidget(sayfalar);
  auto* of = new QFormLayout(ozel);
  VERGIDAIRESI = satir(ozel, QStringLiteral("VERGIDAIRESI"));
  VERGINO = satir(ozel, QStringLiteral("VERGINO"));
  KURULUSTARIHI = tarih_satiri(ozel);
  KAYITTARIHI = tarih_satiri(ozel);
  EMAIL = satir(ozel, QStringLiteral("EMAIL"));
  WEB = satir(ozel, QStringLiteral("WEB"));
  NOT = new QPlainTextEdit(ozel);
  mail_yaz_dugmesi = new QPushButton(QStringLiteral("Mail Yaz.."), ozel);
  web_dugmesi = new QPushButton(QStringLiteral("Web Sitesine Bağlan.."), ozel);
  auto* mail_satiri = new QHBoxLayout;
  mail_satiri->addWidget(EMAIL);
  mail_satiri->addWidget(mail_yaz_dugmesi);
  auto* web_satiri = new QHBoxLayout;
  web_satiri->addWidget(WEB);
  web_satiri->addWidget(web_dugmesi);
  of->addRow(QStringLiteral("Vergi Dairesi "), VERGIDAIRESI);
  of->addRow(QStringLiteral("Vergi Numarası "), VERGINO);
  of->addRow(QStringLiteral("Kuruluş Tarihi "), KURULUSTARIHI);
  of->addRow(QStringLiteral("Bilg.Kayıt Tarihi "), KAYITTARIHI);
  of->addRow(QStringLiteral("E-Mail "), mail_satiri);
  of->addRow(QStringLiteral("Web "), web_satiri);
  of->addRow(QStringLiteral("Not "), NOT);
  sayfalar->addTab(ozel, QStringLiteral("Ö&zel Bilgiler"));

  // "&Banka Hesapları"
  auto* banka = new QWidget(sayfalar);
  auto* bf = new QFormLayout(banka);
  // Index i holds field BANKA{i+1}, so BANKA[0] edits BANKA1 and BANKA[4] edits BANKA5.
  for (int i = 0; i < 5; ++i) {
    BANKA[i] = satir(banka, QStringLiteral("BANKA%1").arg(i + 1));
    bf->addRow(QStringLiteral("Bnk.Hesabı %1 ").arg(i + 1), BANKA[i]);
  }
  sayfalar->addTab(banka, QStringLiteral("&Banka Hesapları"));

  // Navigator over isyeri.
  auto* gezgin = new QHBoxLayout;
  auto dugme = [&](const QString& yazi, const QString& ipucu, const QKeySequence& kisayol) {
    // kisayollu_dugme makes the key a shortcut of the whole dialog and keeps the button from
    // becoming the default; buttons join the row in creation order.
    QPushButton* d = kisayollu_dugme(this, yazi, ipucu, kisayol);
    gezgin->addWidget(d);
    return d;
  };
  ilk_dugmesi = dugme(QStringLiteral("|<"), QStringLiteral("İlk Kayıt"), {});
  onceki_dugmesi = dugme(QStringLiteral("<"), QStringLiteral("Önceki Kayıt"), {});
  ekle_dugmesi = dugme(QStringLiteral("+"), QStringLiteral("Kayıt Ekle (F4)"), Qt::Key_F4);
  kaydet_dugmesi = dugme(QStringLiteral("✓"), QStringLiteral("Kaydet (F2)"), Qt::Key_F2);
  iptal_dugmesi = dugme(QStringLiteral("✗"), QStringLiteral("İptal Et (F3)"), Qt::Key_F3);
  sil_dugmesi = dugme(QStringLiteral("−"), QStringLiteral("Kaydı Sil (Ctrl+F3)"),
                      QKeySequence(Qt::CTRL | Qt::Key_F3));
  sonraki_dugmesi = dugme(QStringLiteral(">"), QStringLiteral("Sonraki Kayıt"), {});
  son_dugmesi = dugme(QStringLiteral(">|"), QStringLiteral("Son Kayıt"), {});
  gezgin->addStretch();
  cikis_dugmesi = new QPushButton(QStringLiteral("Çıkış"), this);
  // With auto-default off, Enter in an editor does not press Exit.
  cikis_dugmesi->setAutoDefault(false);
  gezgin->addWidget(cikis_dugmesi);
  duzen->addLayout(gezgin);

  // Every navigator action goes through gezin, so the editors show the new current record
  // afterwards, also when the dataset call throws.
  connect(ilk_dugmesi, &QPushButton::clicked, this,
          [this] { gezin([this] { isyeri().First(); }); });
  connect(onceki_dugmesi, &QPushButton::clicked, this,
          [this] { gezin([this] { isyeri().Prior(); }); });
  connect(ekle_dugmesi, &QPushButton::clicked, this,
          [this] { gezin([this] { isyeri().Insert(); }); });
  connect(kaydet_dugmesi, &QPushButton::clicked, this, [this] {
    gezin([this] {
      // Save and cancel only act in Edit or Insert, so F2 or F3 on an unchanged record does
      // nothing.
      if (duzenleniyor(isyeri())) isyeri().Post();
    });
  });
  connect(iptal_dugmesi, &QPushButton::clicked, this, [this] {
    gezin([this] {
      if (duzenleniyor(isyeri())) isyeri().Cancel();
    });
  });
  connect(sil_dugmesi, &QPushButton::clicked, this, [this] {
    gezin([this] {
      // Delete is skipped on an empty table.
      if (!isyeri().IsEmpty()) isyeri().Delete();
    });
  });
  connect(sonraki_dugmesi, &QPushButton::clicked, this,
          [this] { gezin([this] { isyeri().Next(); }); });
  connect(son_dugmesi, &QPushButton::clicked, this, [this] { gezin([this] { isyeri().Last(); }); });
  // reject calls done(Rejected), which is overridden here, so Exit passes through the close query.
  connect(cikis_dugmesi, &QPushButton::clicked, this, &QDialog::reject);

  // Editors write into the current record as the user types.
  baglan(QStringLiteral("ADI"), ADI);
  baglan(QStringLiteral("UNVANI"), UNVANI);
  baglan(QStringLiteral("YETKILISI"), YETKILISI);
  baglan(QStringLiteral("KODU"), KODU);
  baglan(QStringLiteral("TEL1"), TEL1);
  baglan(QStringLiteral("TEL2"), TEL2);
  baglan(QStringLiteral("FAX"), FAX);
  baglan(QStringLiteral("ADRES"), ADRES);
  baglan(QStringLiteral("VERGIDAIRESI"), VERGIDAIRESI);
  baglan(QStringLiteral("VERGINO"), VERGINO);
  baglan(QStringLiteral("KURULUSTARIHI"), KURULUSTARIHI, true);
  baglan(QStringLiteral("KAYITTARIHI"), KAYITTARIHI, true);
  baglan(QStringLiteral("EMAIL"), EMAIL);
  baglan(QStringLiteral("WEB"), WEB);
  baglan(QStringLiteral("NOT"), NOT);
  for (int i = 0; i < 5; ++i) baglan(QStringLiteral("BANKA%1").arg(i + 1), BANKA[i]);

  // Company codes name folders: Turkish letters become their Latin letters as they are typed.
  connect(KODU, &QLineEdit::textEdited, this, [this](const QString& metin) {
    // textEdited fires only for user edits, so the setText below does not re-enter this slot. The
    // binding slot from baglan was connected earlier, runs first and converts the text on its own,
    // so the record gets the converted code as well.
    const QString cevrilmis = turkce_harfleri_cevir(metin);
    if (cevrilmis == metin) return;
    const int imlec = KODU->cursorPosition();
    KODU->setText(cevrilmis);
    // setText moves the cursor to the end; the cursor is put back where the user was typing.
    KODU->setCursorPosition(imlec);
  });

  // Each top-level action below is connected to a handler that changes the record and redraws the
  // logo.
  logo_menusu = new QMenu(this);
  logo_yukle = logo_menusu->addAction(QStringLiteral("Logo Yükle"));
  logoyu_kaldir = logo_menusu->addAction(QStringLiteral("Logoyu Kaldır"));
  logo_menusu->addSeparator();
  logo_transparent = logo_menusu->addAction(QStringLiteral("Transparent"));
  logo_ortala = logo_menusu->addAction(QStringLiteral("Ortala"));
  logo_uzat = logo_menusu->addAction(QStringLiteral("Uzat"));
  logo_menusu->addSeparator();
  logo_adresi = logo_menusu->addAction(QStringLiteral("Logo Adresi"));
  QMenu* tiklaninca = logo_menusu->addMenu(QStringLiteral("Logo Üzerine Tıklanınca"));
  tiklaninca->addAction(QStringLiteral("Logoyu Büyüt"));
  tiklaninca->addAction(QStringLiteral("Hiçbir Şey Yapma"));
  connect(logo_yukle, &QAction::triggered, this, &Tisyeri_F::LogoYukleClick);
  connect(logoyu_kaldir, &QAction::triggered, this, &Tisyeri_F::LogoyuKaldirClick);
  connect(logo_transparent, &QAction::triggered, this, &Tisyeri_F::TransparentClick);
  connect(logo_ortala, &QAction::triggered, this, &Tisyeri_F::OrtalaClick);
  connect(logo_uzat, &QAction::triggered, this, &Tisyeri_F::UzatClick);
  connect(logo_adresi, &QAction::triggered, this, &Tisyeri_F::LogoAdresiClick);
  connect(logo_paneli, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { logo_menusu->popup(logo_paneli->mapToGlobal(p)); });
  connect(mail_yaz_dugmesi, &QPushButton::clicked, this, &Tisyeri_F::MailYazClick);
  connect(web_dugmesi, &QPushButton::clicked, this, &Tisyeri_F::WebSitesineBaglanClick);

  // The code starts read-only; FormShow unlocks it only when the current record has no code.
  kodu_duzenlenebilir(false);
  enter_ile_ilerle(this);
  resize(620, 460);
}

Tisyeri_F::~Tisyeri_F() {
  // temizle is guarded, so calling it again after done has already cleaned up has no effect.
  temizle();
}

Dataset& Tisyeri_F::isyeri() const {
  // Throwing here keeps every dataset access from using a missing data module; kayittan_doldur,
  // FormActivate and done test Data first to avoid the throw.
  if (!Data) throw DatabaseError(QStringLiteral("isyeri: no data module"));
  return Data->isyeri;
}

void Tisyeri_F::duzenlemeye_al() {
  Dataset& ds = isyeri();
  // A record in Insert stays in Insert; only a browsed record is switched to Edit.
  if (!duzenleniyor(ds)) ds.Edit();
}

void Tisyeri_F::baglan(const QString& alan, QLineEdit* e, bool tarih) {
  // Date editors write the record only when editing finishes and the user changed the text; other
  // line editors write on every keystroke.
  baglar_.push_back({alan, e, nullptr, tarih});
  if (tarih) {
    connect(e, &QLineEdit::editingFinished, this, [this, alan, e] {
      // editingFinished also fires when focus leaves an untouched editor. isModified is set only
      // by user edits and cleared by setText, so refills do not count.
      if (dolduruluyor_ || !e->isModified()) return;
      const QString metin = e->text().trimmed();
      const QDate t = QDate::fromString(metin, tarih_bicimi);
      // Text must match dd.MM.yyyy exactly; for example "12.5" fails, the editors are refilled and
      // the field keeps its value. Empty text clears the field.
      if (!metin.isEmpty() && !t.isValid()) {
        kayittan_doldur();  // not a date: the stored value stays
        return;
      }
      duzenlemeye_al();
      Field& f = isyeri().FieldByName(alan);
      metin.isEmpty() ? f.Clear() : f.setAsDate(t);
    });
    return;
  }
  connect(e, &QLineEdit::textEdited, this, [this, alan](const QString& metin) {
    if (dolduruluyor_) return;
    duzenlemeye_al();
    isyeri().FieldByName(alan).setAsString(
        alan == QLatin1String("KODU") ? turkce_harfleri_cevir(metin) : metin);
  });
}

void Tisyeri_F::baglan(const QString& alan, QPlainTextEdit* e) {
  baglar_.push_back({alan, nullptr, e, false});
  // textChanged also fires for setPlainText, so without the dolduruluyor_ guard every refill would
  // put the dataset into Edit.
  connect(e, &QPlainTextEdit::textChanged, this, [this, alan, e] {
    if (dolduruluyor_) return;
    duzenlemeye_al();
    isyeri().FieldByName(alan).setAsString(e->toPlainText());
  });
}

void Tisyeri_F::kayittan_doldur() {
  // Returns without a data module or an active dataset, so it can be called at any time.
  if (!Data || !isyeri().Active()) return;
  dolduruluyor_ = true;
  for (const Bag& b : baglar_) {
    Field& f = isyeri().FieldByName(b.alan);
    const QString metin =
        b.tarih ? (f.AsDate().isValid() ? f.AsDate().toString(tarih_bicimi) : QString())
                : f.AsString();
    // Text is set only when it differs, which keeps the cursor and selection of editors whose
    // value did not change.
    if (b.satir && b.satir->text() != metin) b.satir->setText(metin);
    if (b.not_ && b.not_->toPlainText() != metin) b.not_->setPlainText(metin);
  }
  dolduruluyor_ = false;
}

void Tisyeri_F::gezin(const std::function<void()>& islem) {
  // The editors are refilled after `islem`, also when it throws; the exception still reaches the
  // caller.
  ardindan(islem, [this] { kayittan_doldur(); });
}

void Tisyeri_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // FormShow and the first FormActivate run once, on the first show; later activations come
  // through changeEvent.
  if (acildi_) return;
  acildi_ = true;
  FormShow();
  FormActivate();
}

void Tisyeri_F::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Each time the dialog becomes the active window again after its first show, FormActivate runs
  // again.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && acildi_) FormActivate();
}

void Tisyeri_F::FormShow() {
  // Registers this form in the data module and resets temizlendi_, so that temizle works again for
  // this showing.
  acildi_ = true;
  temizlendi_ = false;
  isyeri_formu_acik = true;
  Data->isyeri_formu = this;
  Dataset& ds = isyeri();
  Dataset& aktif = Data->aktif;
  // When the active-company record has a code and the form is not in the middle of an edit, it
  // moves to that company: AUTO_ISYERINO is located with the value of AKTIFISYERINO.
  if (aktif.Active() && !aktif.IsEmpty() &&
      !aktif.FieldByName(QStringLiteral("KODU")).AsString().isEmpty() && !duzenleniyor(ds))
    ds.Locate(QStringLiteral("AUTO_ISYERINO"),
              aktif.FieldByName(QStringLiteral("AKTIFISYERINO")).AsInteger());
  sayfalar->setCurrentIndex(0);
  kayittan_doldur();
  // A record with a code focuses the name. A record without one unlocks the code editor and
  // focuses it.
  if (!ds.FieldByName(QStringLiteral("KODU")).AsString().isEmpty()) {
    ADI->setFocus();
  } else {
    kodu_duzenlenebilir(true);
    KODU->setFocus();
  }
  // With no record there is no logo to show.
  if (!ds.IsEmpty()) logoyu_goster();
}

void Tisyeri_F::FormActivate() {
  if (!Data || !isyeri().Active()) return;
  Dataset& ds = isyeri();
  // Proposes a code only while the table is empty and the dataset is in Edit or Insert. The field
  // is written directly because the dataset is already editing.
  if (!ds.IsEmpty() || !duzenleniyor(ds)) return;
  // Host name cut to 15 characters: a 20-character name keeps its first 15 before
  // isyeri_kodu_temizle.
  const QString ad = QSysInfo::machineHostName().left(15);
  if (ad.isEmpty()) return;
  ds.FieldByName(QStringLiteral("KODU")).setAsString(isyeri_kodu_temizle(ad));
  kayittan_doldur();
}

void Tisyeri_F::alana_git(const QString& field) {
  // The first tab is shown first. The field name is compared without regard to case, and a name
  // with no bound editor changes only the tab.
  sayfalar->setCurrentIndex(0);
  for (const Bag& b : baglar_)
    if (b.alan.compare(field, Qt::CaseInsensitive) == 0) {
      if (b.satir) b.satir->setFocus();
      if (b.not_) b.not_->setFocus();
    }
}

void Tisyeri_F::kodu_duzenlenebilir(bool editable) {
  KODU->setReadOnly(!editable);
  QPalette p = KODU->palette();
  // White when editable; otherwise the colour from tcolor(salt_okunur_kod_rengi).
  p.setColor(QPalette::Base, editable ? QColor(Qt::white) : tcolor(salt_okunur_kod_rengi));
  KODU->setPalette(p);
}

void Tisyeri_F::logoyu_goster() {
  Dataset& ds = isyeri();
  // With no record, or while inserting, no logo is shown.
  if (ds.IsEmpty() || ds.State() == DatasetState::Insert) {
    logo_yolu_.clear();
    logoyu_ciz();
    return;
  }
  logo_uzatilmis_ = ds.FieldByName(QStringLiteral("LOGO_ORTALA_UZAT")).AsBoolean();
  logo_saydam_ = ds.FieldByName(QStringLiteral("LOGO_TRANSPARENT")).AsBoolean();
  const QString yol = ds.FieldByName(QStringLiteral("LOGO_YOLU")).AsString();
  // The path is kept only when it names an existing file, so a moved picture shows the placeholder
  // while the field keeps its path.
  logo_yolu_ = !yol.isEmpty() && QFileInfo(yol).isFile() ? yol : QString();
  logoyu_ciz();
}

void Tisyeri_F::logoyu_ciz() {
  QPixmap resim;
  // A missing path or a file that is not a readable image both fall back to the "Logo" text.
  if (!logo_yolu_.isEmpty()) resim.load(logo_yolu_);
  if (resim.isNull()) {
    logo_paneli->setPixmap(QPixmap());
    logo_paneli->setText(QStringLiteral("Logo"));
    return;
  }
  if (logo_saydam_) {
    // Transparent as the old picture control drew it: the bottom-left pixel's colour is
    // see-through.
    const QImage img = resim.toImage();
    resim.setMask(QBitmap::fromImage(
        img.createMaskFromColor(img.pixel(0, img.height() - 1), Qt::MaskOutColor)));
  }
  logo_paneli->setScaledContents(logo_uzatilmis_);
  logo_paneli->setText(QString());
  // Stretched pictures fill the panel whatever their shape. Others are fitted with their aspect
  // kept: a 320x100 picture becomes 160x50.
  logo_paneli->setPixmap(logo_uzatilmis_ ? resim
                                         : resim.scaled(logo_paneli->size(), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
}

void Tisyeri_F::LogoYukleClick() {
  const QString dosya =
      prompter().openFile(QStringLiteral("Logo Yükle"), resim_dizini(),
                          QStringLiteral("Resimler (*.bmp *.jpg *.jpeg *.png *.gif *.ico)"));
  // Cancelling the file dialog returns an empty name and changes nothing.
  if (dosya.isEmpty()) return;
  duzenlemeye_al();
  const QString yol = QFileInfo(dosya).absoluteFilePath();
  // The absolute path is stored and nothing is posted: the change waits for Save or for the close
  // query.
  isyeri().FieldByName(QStringLiteral("LOGO_YOLU")).setAsString(yol);
  logo_yolu_ = yol;
  logoyu_ciz();
}

void Tisyeri_F::LogoyuKaldirClick() {
  duzenlemeye_al();
  // Only the stored path is cleared; the picture file is left alone.
  isyeri().FieldByName(QStringLiteral("LOGO_YOLU")).Clear();
  logo_yolu_.clear();
  logoyu_ciz();
}

void Tisyeri_F::TransparentClick() {
  duzenlemeye_al();
  Field& f = isyeri().FieldByName(QStringLiteral("LOGO_TRANSPARENT"));
  f.setAsBoolean(!f.AsBoolean());
  // The flag is read back from the field so the cache matches the record.
  logo_saydam_ = f.AsBoolean();
  logoyu_ciz();
}

void Tisyeri_F::OrtalaClick() {
  duzenlemeye_al();
  // LOGO_ORTALA_UZAT false means fitted and centred; UzatClick sets it true for stretched.
  isyeri().FieldByName(QStringLiteral("LOGO_ORTALA_UZAT")).setAsBoolean(false);
  logo_uzatilmis_ = false;
  logoyu_ciz();
}

void Tisyeri_F::UzatClick() {
  duzenlemeye_al();
  isyeri().FieldByName(QStringLiteral("LOGO_ORTALA_UZAT")).setAsBoolean(true);
  logo_uzatilmis_ = true;
  logoyu_ciz();
}

void Tisyeri_F::LogoAdresiClick() {
  const QString yol = isyeri().FieldByName(QStringLiteral("LOGO_YOLU")).AsString();
  // Shows the stored path even when the file is missing, unlike logoyu_goster; an empty path shows
  // nothing.
  if (!yol.isEmpty()) prompter().information(QStringLiteral("Bilgi"), yol);
}

void Tisyeri_F::MailYazClick() {
  // The URL is built from the editor's text, not from the record. An empty URL does nothing, and a
  // missing or failing opener leads to acilamadi_bildir.
  const QUrl url = eposta_url(EMAIL->text());
  if (!url.isEmpty() && (!url_ac || !url_ac(url))) acilamadi_bildir(url);
}

void Tisyeri_F::WebSitesineBaglanClick() {
  const QUrl url = web_adresi_url(WEB->text());
  if (!url.isEmpty() && (!url_ac || !url_ac(url))) acilamadi_bildir(url);
}

bool Tisyeri_F::kapanis_sorgusu() {
  // Returns whether the dialog may close. A browsed record may close; an edited one asks Yes
  // (post), No (cancel) or Cancel/Esc (stay open).
  Dataset& ds = isyeri();
  if (!ds.Active()) return true;
  try {
    if (!ds.IsEmpty()) {
      if (!duzenleniyor(ds)) return true;
      switch (prompter().question(QStringLiteral("Soru"), mesaj(2404), PromptIcon::Question,
                                  PromptButton::Yes | PromptButton::No | PromptButton::Cancel)) {
        case PromptButton::Yes:
          gezin([&ds] { ds.Post(); });
          return true;
        case PromptButton::No:
          gezin([&ds] { ds.Cancel(); });
          return true;
        default:
          return false;
      }
    }
    // An empty table that is not being edited starts an insert, warns and stays open, so the form
    // cannot be closed with no company record. An empty table in Insert posts instead.
    if (!duzenleniyor(ds)) {
      gezin([&ds] { ds.Insert(); });
      prompter().warning(QStringLiteral("Uyarı"), mesaj(2403));
      return false;
    }
    gezin([&ds] { ds.Post(); });
    return true;
  } catch (const Abort&) {
    return false;  // a rule refused the post and said why
  }
}

void Tisyeri_F::formu_kapat() {
  // kapat_istendi_ makes done skip the close query. During a query, closing is left to the running
  // done, which closes afterwards even when the query refused.
  kapat_istendi_ = true;
  if (!sorguda_) done(QDialog::Accepted);
}

void Tisyeri_F::done(int r) {
  // The query runs only when no close was forced and a data module exists; sorguda_ is reset even
  // when the query throws.
  if (!kapat_istendi_ && Data) {
    sorguda_ = true;
    bool kapanir = false;
    ardindan([&] { kapanir = kapanis_sorgusu(); }, [this] { sorguda_ = false; });
    // Closes when the query allows it or formu_kapat was called during it.
    if (!kapanir && !kapat_istendi_) return;
  }
  temizle();
  QDialog::done(r);
}

void Tisyeri_F::temizle() {
  // Acts only after the form was shown, and once per showing. The registration is dropped only if
  // it still points to this form.
  if (temizlendi_ || !acildi_) return;
  temizlendi_ = true;
  isyeri_formu_acik = false;
  if (Data && Data->isyeri_formu == this) Data->isyeri_formu = nullptr;
}
