/*
 * Builds the troubleshooting dialog and the help texts it shows. The dialog does all outside work
 * through a HataCozumuOrtami: closing the tables, reading the backup folder, starting programs,
 * opening the restore and about windows, and closing the main window. The repair step appears only
 * when dis_program_bul finds the repair program. The three help buttons fill one read-only panel,
 * which stays hidden until one of them is pressed. Starting an external program closes the tables
 * first and, on success, closes this dialog and then the main window.
 */
#include "hata_cozumu_U.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "store/prompter.h"

namespace {

// Appended after a line break to the captions of the steps that launch something.
const QString tikla = QStringLiteral("\n( çalıştırmak için tıklayın )");

// A word-wrapping label owned by `sahip`, bold on request.
QLabel* etiket(const QString& metin, QWidget* sahip, bool kalin = false) {
  auto* l = new QLabel(metin, sahip);
  l->setWordWrap(true);
  if (kalin) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

}  // namespace

// Tries each name in the Help folder before the program folder. Example on Linux with
// "VERI_KURTAR.exe": Help/VERI_KURTAR.exe, Help/VERI_KURTAR, then the same two names in the
// program folder. The first regular file found wins, returned as an absolute path.
QString dis_program_bul(const QString& program_dizini, const QString& ad) {
  QStringList adlar{ad};
#ifndef Q_OS_WIN
  if (ad.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) adlar << ad.chopped(4);
#endif
  const QDir kok(program_dizini);
  for (const QString& klasor : {kok.filePath(QStringLiteral("Help")), kok.path()})
    for (const QString& a : adlar) {
      const QFileInfo f(QDir(klasor).filePath(a));
      if (f.isFile()) return f.absoluteFilePath();
    }
  return {};
}

QString dis_program_bulunamadi_metni(const QString& program_dizini, const QString& ad) {
  // Always names the Help folder, whichever folder the search tried; the line breaks are carriage
  // returns.
  return QDir(program_dizini).filePath(QStringLiteral("Help/") + ad) +
         QStringLiteral(" Dosyası Bulunamadı..\r\r\r") + QStringLiteral("Dilerseniz, ZENTORIKA ") +
         QStringLiteral("KARTELON") + QStringLiteral(" programını;\r\r") +
         QStringLiteral("Denetim Masası > Program Ekle-Kaldır bölümünden Kaldırıp - \r") +
         QStringLiteral("programın web sitesinden yeniden indirip kurabilirsiniz.");
}

QStringList yedek_yeri_metni(const QString& yedek_dizini, const QString& program_dizini,
                             const QDate& bugun) {
  QStringList s{QString(), QStringLiteral("  PROGRAMA AİT YEDEKLER NEREDE BULUNUYOR?"), QString()};
  // With no backup folder known, the text says so and goes straight to the hints.
  if (yedek_dizini.isEmpty()) {
    s << QStringLiteral(
        "  Yedeklerin bulunduğu yeri aşağıdaki ipuçlarını kullanarak bulmayı deneyiniz.");
  } else {
    s << QStringLiteral("  Verilerin Yedeklendiği Yer:") << QStringLiteral("  ") + yedek_dizini
      << QStringLiteral(
             "  Eğer yukarıda belirtilen klasörün içinde yedek dosyası bulamazsanız aşağıdaki "
             "ipuçlarından faydalanabilirsiniz.");
  }
  // The search examples come from today's date: 31 January 2024 gives 202401 for the month and
  // 20240131 for the day, the form of the dated backup folder names.
  const QString ay = bugun.toString(QStringLiteral("yyyyMM"));
  const QString gun = bugun.toString(QStringLiteral("yyyyMMdd"));
  // In this system's terms: the program's own backup folder, removable disks where the desktop
  // mounts them, and the file manager's search (Windows' drive letters and Start menu do not
  // exist here).
  s << QString()
    << QStringLiteral("İPUCU-1:     Dosya Yöneticisi -> ") +
           QDir::toNativeSeparators(QDir(program_dizini).filePath(QStringLiteral("backups"))) +
           QStringLiteral("  klasörü içinde bulunabilir.")
    << QString()
    << QStringLiteral(
           "İPUCU-2:     Harici diske ya da USB belleğe yedek aldıysanız; diski takıp Dosya "
           "Yöneticisi -> ") +
           QDir::toNativeSeparators(QStringLiteral("/media/") + qEnvironmentVariable("USER")) +
           QStringLiteral("  altında diskin klasörüne bakınız.")
    << QString() << QStringLiteral("İPUCU-3:     Yedeklerinizin yerini hala tespit edememişseniz;")
    << QStringLiteral(
           "                      Dosya Yöneticisinde Ev klasörünüzü açıp Ara (Ctrl+F) ile, "
           "bulmak istediğiniz tarihli klasör adını yazıp aratınız.")
    << QStringLiteral("                      Örnek: Bu ayın yedekleri için  ") + ay +
           QStringLiteral("  yazıp aratınız.")
    << QStringLiteral("                      Örnek: Bugünün yedeği için  ") + gun +
           QStringLiteral("  yazıp aratınız.");
  return s;
}

QStringList yedek_yapistirma_metni(const QString& program_dizini, const QString& veri_dizini) {
  // The folder's name as it is on disk: names are case-sensitive here, and a folder named
  // otherwise is not the data folder, so the program would start empty beside the data.
  const QString veri =
      QFileInfo(veri_dizini.isEmpty() ? QDir(program_dizini).filePath(QStringLiteral("DATA"))
                                      : veri_dizini)
          .fileName();
  // Example: veri_dizini "/srv/kartelon/Veri" gives the names Veri and Veri_ESKI in steps 5 to 7;
  // an empty veri_dizini gives DATA and DATA_ESKI.
  const QString eski = veri + QStringLiteral("_ESKI");
  return {QString(),
          QStringLiteral("  YEDEK NEREYE YAPIŞTIRILIR?"),
          QString(),
          QStringLiteral("  Önerilen yol: \"YEDEKTEN GERİ YÜKLEME PROGRAMI\" düğmesine tıklayıp "
                         "yedeği listeden seçiniz. Yedek önce denetlenir, şu anki verileriniz "
                         "ayrı bir klasörde saklanır ve geri yükleme sonradan geri alınabilir."),
          QString(),
          QStringLiteral(
              "  Elle geri yüklemek isterseniz (yalnız tüm işyerlerini içeren bir yedekle):"),
          QStringLiteral("  1- Programı kapatınız."),
          QStringLiteral("  2- Geri yüklemek istediğiniz tarihli yedek klasörünü kopyalayınız."),
          QStringLiteral("  3- Programın klasörünü Dosya Yöneticisinde açınız: ") +
              QDir::toNativeSeparators(program_dizini),
          QStringLiteral("  4- Kopyaladığınız klasörü oraya yapıştırınız."),
          QStringLiteral("  5- Oradaki \"%1\" klasörünün adını başka bir ad yapınız "
                         "(örneğin \"%2\").")
              .arg(veri, eski),
          QStringLiteral("  6- Yapıştırdığınız tarihli klasörün adını \"%1\" yapınız (büyük-küçük "
                         "harf farkı önemlidir; adı tam olarak \"%1\" olmalıdır).")
              .arg(veri),
          QStringLiteral("  7- Geri yükleme tamamlandı; programı başlatabilirsiniz. Eski "
                         "verileriniz \"%1\" klasöründe durur.")
              .arg(eski)};
}

// Fixed text: how backups are named and which buttons to use next.
QStringList kisa_bilgilendirme_metni() {
  return {QString(),
          QStringLiteral("  KISA BİR BİLGİLENDİRME"),
          QString(),
          QStringLiteral("  Yedekler yıl, ay ve gün sırasıyla adlandırılmış klasörlerdir "
                         "(örneğin 20240131) ve o tarihe kadar girilen verileri içerir."),
          QString(),
          QStringLiteral("  Veritabanı hatalarında yedekten geri yükleme programıyla en son "
                         "tarihli sağlam yedeğinizi geri yükleyiniz; ya da yedeği elle geri "
                         "yükleyiniz (\"Yedek Nereye Yapıştırılır?\")."),
          QStringLiteral("  Yedeklerinizi bulamıyorsanız \"Yedeklerim Nerede Bulunur?\" "
                         "düğmesindeki ipuçlarını kullanınız.")};
}

// The owner's title is copied so the dialog carries the program's caption.
Thata_cozumu_F::Thata_cozumu_F(HataCozumuOrtami ortam, QWidget* sahip)
    : QDialog(sahip), ortam_(std::move(ortam)) {
  if (sahip) setWindowTitle(sahip->windowTitle());
  // Everything but the exit button scrolls, so the window fits a small screen with the help
  // panel open.
  auto* dis_duzen = new QVBoxLayout(this);
  // The scroll area resizes its content widget, so the labels wrap to the available width.
  auto* kaydirma = new QScrollArea(this);
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  auto* icerik = new QWidget(kaydirma);
  kaydirma->setWidget(icerik);
  dis_duzen->addWidget(kaydirma, 1);
  auto* duzen = new QVBoxLayout(icerik);
  duzen->addWidget(etiket(QStringLiteral("VERİTABANINIZ AÇILIRKEN HATA OLUŞTU"), icerik, true));
  duzen->addWidget(etiket(QStringLiteral("Veritabanınız Açılırken Hata Oluştu !"), icerik));
  Label_hata_msg_eng = etiket(QString(), icerik);
  Label_hata_msg_eng->setTextInteractionFlags(Qt::TextSelectableByMouse);
  duzen->addWidget(Label_hata_msg_eng);
  duzen->addWidget(etiket(
      QStringLiteral("Genel Hata Nedeni: Programın anlık (normal olmayan yöntemlerle) "
                     "kapatılması, anlık elektrik kesintisi, eksik güncelleme, virüs bulaşması "
                     "vs. olabilir."),
      icerik));
  duzen->addWidget(etiket(QStringLiteral("Oluşan hatayı düzeltmek için, lütfen sırasıyla "
                                         "aşağıdaki adımları  uygulayınız."),
                          icerik, true));

  // The built-in restore first; the repair step only where a repair program is installed, as a
  // step that cannot run only sends the user into a dead end.
  auto* adimlar = new QGridLayout;
  int sira = 0;
  // Adds a numbered step: the number label goes in column 0 and the button in column 1. `sira` is
  // captured by reference, so the numbers count only the steps actually added; without the repair
  // program the contact step is 2, not 3.
  auto adim = [&](const QString& baslik) {
    adimlar->addWidget(etiket(QStringLiteral("%1-").arg(sira + 1), icerik, true), sira, 0);
    auto* d = new QPushButton(baslik, icerik);
    adimlar->addWidget(d, sira, 1);
    ++sira;
    return d;
  };
  geri_yukle_dugmesi = adim(QStringLiteral("YEDEKTEN GERİ YÜKLEME PROGRAMI") + tikla);
  const bool onarim_var = !dis_program_bul(ortam_.program_dizini, veri_kurtar_programi).isEmpty();
  // Without the repair program the button is still created, outside any layout and hidden, so the
  // member is never null and the connect below needs no check.
  veri_kurtar_dugmesi = onarim_var
                            ? adim(QStringLiteral("VERI_KURTAR Veritabanı Onarım Programı") + tikla)
                            : new QPushButton(icerik);
  veri_kurtar_dugmesi->setVisible(onarim_var);
  irtibat_dugmesi = adim(QStringLiteral("ZENTORIKA - İrtibat"));
  adimlar->setColumnStretch(1, 1);  // the buttons take the width, not the step numbers
  duzen->addLayout(adimlar);

  auto* yardimlar = new QHBoxLayout;
  yedeklerim_nerede_dugmesi = new QPushButton(QStringLiteral("Yedeklerim Nerede Bulunur?"), icerik);
  yedek_nereye_dugmesi = new QPushButton(QStringLiteral("Yedek Nereye Yapıştırılır?"), icerik);
  bilgilendirme_dugmesi = new QPushButton(QStringLiteral("Kısa Bir Bilgilendirme.."), icerik);
  for (QPushButton* d : {yedeklerim_nerede_dugmesi, yedek_nereye_dugmesi, bilgilendirme_dugmesi})
    yardimlar->addWidget(d);
  duzen->addLayout(yardimlar);

  oto_hata_duzelt_dugmesi = new QPushButton(
      QStringLiteral("\"Otomatik Hata Düzeltme\" yöntemiyle sorun gidermeyi denemek için "
                     "tıklayınız."),
      icerik);
  duzen->addWidget(oto_hata_duzelt_dugmesi);

  // The help panel is built hidden; yardimi_goster fills it and shows it, and TAMAM hides it
  // again.
  yardim_paneli = new QFrame(icerik);
  yardim_paneli->setFrameShape(QFrame::StyledPanel);
  auto* panel_duzeni = new QVBoxLayout(yardim_paneli);
  yardim_metni = new QPlainTextEdit(yardim_paneli);
  yardim_metni->setReadOnly(true);
  yardim_metni->setMinimumHeight(220);
  tamam_dugmesi = new QPushButton(QStringLiteral("&TAMAM"), yardim_paneli);
  panel_duzeni->addWidget(yardim_metni);
  panel_duzeni->addWidget(tamam_dugmesi, 0, Qt::AlignRight);
  yardim_paneli->hide();
  duzen->addWidget(yardim_paneli);
  duzen->addStretch();

  // The exit button sits in the outer layout, outside the scroll area, so it stays visible however
  // small the window is.
  cikis_dugmesi = new QPushButton(QStringLiteral(" ÇIKIŞ "), this);
  cikis_dugmesi->setToolTip(QStringLiteral("Formu Kapat..          (Esc)"));
  dis_duzen->addWidget(cikis_dugmesi, 0, Qt::AlignRight);

  // The target is 760x640, reduced to the available area of the owner's screen (or the primary
  // screen) minus 40x60. Example: an available 800x600 gives 760x540, while 1366x728 leaves
  // 760x640.
  const QSize istenen(760, 640);
  const QScreen* ekran =
      sahip && sahip->screen() ? sahip->screen() : QGuiApplication::primaryScreen();
  const QSize sigan = ekran ? ekran->availableGeometry().size() - QSize(40, 60) : istenen;
  // The window can never grow past the available screen area; with no screen at all there is no
  // limit.
  setMaximumSize(ekran ? ekran->availableGeometry().size()
                       : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  resize(istenen.boundedTo(sigan));

  connect(veri_kurtar_dugmesi, &QPushButton::clicked, this,
          [this] { dis_programi_calistir(veri_kurtar_programi); });
  connect(geri_yukle_dugmesi, &QPushButton::clicked, this, &Thata_cozumu_F::GeriYukleClick);
  connect(yedeklerim_nerede_dugmesi, &QPushButton::clicked, this,
          &Thata_cozumu_F::yedeklerim_nerede);
  connect(yedek_nereye_dugmesi, &QPushButton::clicked, this, [this] {
    yardimi_goster(yedek_yapistirma_metni(ortam_.program_dizini, ortam_.veri_dizini));
  });
  connect(bilgilendirme_dugmesi, &QPushButton::clicked, this,
          [this] { yardimi_goster(kisa_bilgilendirme_metni()); });
  connect(irtibat_dugmesi, &QPushButton::clicked, this, [this] {
    // Without a hakkinda callback the contact button does nothing.
    if (ortam_.hakkinda) ortam_.hakkinda(this);
  });
  connect(tamam_dugmesi, &QPushButton::clicked, yardim_paneli, &QWidget::hide);
  // Exit rejects, so the caller sees acceptance only after a restore or a started external
  // program.
  connect(cikis_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
}

void Thata_cozumu_F::hatayi_goster(const QString& mesaj, const QString& sinif) {
  // Replaces the label's text, with a blank line between the message and the class.
  Label_hata_msg_eng->setText(QStringLiteral("Hata Mesajı : ") + mesaj + QStringLiteral("\n\n") +
                              QStringLiteral("Hata Sınıfı : ") + sinif);
}

void Thata_cozumu_F::dis_programi_calistir(const QString& ad) {
  const QString yol = dis_program_bul(ortam_.program_dizini, ad);
  // When the program is missing, nothing is closed and the dialog stays open after the warning.
  if (yol.isEmpty()) {
    prompter().warning(QStringLiteral("Hata"),
                       dis_program_bulunamadi_metni(ortam_.program_dizini, ad));
    return;
  }
  // The external program needs the table files to itself: close them and end this program.
  if (ortam_.tablolari_kapat) ortam_.tablolari_kapat();
  // A set `baslat` replaces QProcess::startDetached, which runs the path with no arguments and no
  // shell.
  const bool basladi = ortam_.baslat ? ortam_.baslat(yol) : QProcess::startDetached(yol, {});
  if (!basladi) {
    prompter().warning(QStringLiteral("Hata"), yol + QStringLiteral(" çalıştırılamadı."));
    return;
  }
  // The dialog is accepted rather than rejected, so the caller can tell a started program from a
  // plain exit.
  accept();
  if (ortam_.ana_pencereyi_kapat) ortam_.ana_pencereyi_kapat();
}

void Thata_cozumu_F::GeriYukleClick() {
  // The tables are closed already: the start-up could not open them.
  if (!ortam_.geri_yukle || !ortam_.geri_yukle(this)) return;
  // Set before accept, so a caller that reads geri_yuklendi after exec returns sees it.
  geri_yuklendi_ = true;
  accept();
}

void Thata_cozumu_F::yedeklerim_nerede() {
  if (ortam_.tablolari_kapat) ortam_.tablolari_kapat();
  // With no reader set, the folder counts as unknown and the text gives only the hints.
  const QString klasor = ortam_.yedek_dizini_oku ? ortam_.yedek_dizini_oku() : QString();
  if (ortam_.tablolari_kapat) ortam_.tablolari_kapat();
  yardimi_goster(yedek_yeri_metni(klasor, ortam_.program_dizini, QDate::currentDate()));
}

// Each call replaces the panel's text, one line per entry, and shows the panel if it was hidden.
void Thata_cozumu_F::yardimi_goster(const QStringList& satirlar) {
  yardim_metni->setPlainText(satirlar.join(QLatin1Char('\n')));
  yardim_paneli->show();
}
