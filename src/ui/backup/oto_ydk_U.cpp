/*
 * Runs the automatic backup in a small window that also serves as the backup engine's progress
 * sink. FormActivate installs the window as yedekleme_ortami().ilerleme, runs otomatik_yedekle and
 * may offer a second copy to the external folder stored in ALPHA20. The engine writes status,
 * title and counts through the YedekIlerlemesi methods, and its bitti() starts a 500 ms timer.
 * Each tick closes the window only once FormActivate has set bitti_. showEvent posts FormActivate
 * once, so the window is on screen before the work starts.
 */
#include "oto_ydk_U.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/mesajlar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/prompter.h"
#include "ui/app/hata_yakala.h"

namespace {

// Bar colours: light blue for the normal backup, orange while copying to the external disk.
const QString acik_mavi = QStringLiteral("#87cefa");
const QString turuncu = QStringLiteral("#f28c28");

// A small external disk with its cable, drawn once.
QPixmap harici_disk_resmi_ciz() {
  // A 48x48 transparent image with a rounded grey body, a green light and a curved cable.
  QPixmap p(48, 48);
  p.fill(Qt::transparent);
  QPainter r(&p);
  r.setRenderHint(QPainter::Antialiasing);
  r.setPen(QPen(QColor(40, 40, 40), 2));
  r.setBrush(QColor(90, 90, 100));
  r.drawRoundedRect(QRectF(6, 10, 30, 30), 5, 5);
  r.setBrush(QColor(120, 220, 120));
  r.drawEllipse(QPointF(29, 33), 2.5, 2.5);
  QPainterPath kablo(QPointF(36, 20));
  kablo.cubicTo(QPointF(46, 20), QPointF(40, 6), QPointF(46, 4));
  r.setBrush(Qt::NoBrush);
  r.drawPath(kablo);
  return p;
}

}  // namespace

Toto_ydk_F::Toto_ydk_F(TData& d, QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), d_(d) {
  setWindowTitle(sahip ? sahip->windowTitle() : QStringLiteral("Otomatik Yedekleme"));
  auto* duzen = new QVBoxLayout(this);
  auto* baslik_satiri = new QHBoxLayout;
  auto* ust = new QLabel(QStringLiteral("Otomatik Yedekleme"), this);
  QFont f = ust->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  ust->setFont(f);
  harici_disk_resmi = new QLabel(this);
  harici_disk_resmi->setPixmap(harici_disk_resmi_ciz());
  // Shown only during the external-disk copy.
  harici_disk_resmi->hide();
  baslik_satiri->addWidget(ust, 1);
  baslik_satiri->addWidget(harici_disk_resmi);
  duzen->addLayout(baslik_satiri);
  durum = new QLabel(this);
  baslik = new QLabel(QStringLiteral("Data"), this);
  ilerleme_cubugu = new QProgressBar(this);
  ilerleme_cubugu->setRange(0, 1);
  ilerleme_cubugu->setValue(0);
  ilerleme_cubugu->setTextVisible(false);
  duzen->addWidget(durum);
  duzen->addWidget(baslik);
  duzen->addWidget(ilerleme_cubugu);
  cubuk_rengi(false);

  kapanis = new QTimer(this);
  // The timer is started by bitti() and polls bitti_ every 500 ms.
  kapanis->setInterval(500);
  guvenli_baglan(kapanis, &QTimer::timeout, this, &Toto_ydk_F::kapanis_zamani);
  setFixedSize(380, 150);
}

Toto_ydk_F::~Toto_ydk_F() {
  // The engine's pointer is cleared only if it still points at this window, so another sink
  // installed meanwhile is kept.
  if (yedekleme_ortami().ilerleme == this) yedekleme_ortami().ilerleme = nullptr;
}

void Toto_ydk_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Runs once the window is on screen, as the product's activation handler did.
  if (!calisti_) {
    calisti_ = true;
    QTimer::singleShot(0, this, &Toto_ydk_F::FormActivate);
  }
}

void Toto_ydk_F::FormActivate() {
  bitti_ = false;
  calisti_ = true;
  // The previous sink is saved, and Geri's destructor puts it back when FormActivate returns or
  // throws.
  YedekIlerlemesi* onceki = yedekleme_ortami().ilerleme;
  yedekleme_ortami().ilerleme = this;
  struct Geri {
    YedekIlerlemesi* onceki;
    ~Geri() { yedekleme_ortami().ilerleme = onceki; }
  } geri{onceki};

  otomatik_yedekle(d_);

  Dataset& g = d_.g_ayar;
  const QString harici =
      g.Active() && !g.IsEmpty() ? g.FieldByName(QStringLiteral("ALPHA20")).AsString() : QString();
  // The question comes only for an active, non-empty record whose LOGICAL3 is set and whose
  // ALPHA20 names an existing folder.
  const bool sor = g.Active() && !g.IsEmpty() &&
                   g.FieldByName(QStringLiteral("LOGICAL3")).AsBoolean() && !harici.isEmpty() &&
                   QFileInfo(harici).isDir();
  if (sor) {
    // The text depends on whether the automatic backup moved the bar: a value above 0 means ilerle
    // ran after the last en_cok.
    const QString metin = ilerleme_cubugu->value() > 0
                              ? mesaj(2453) + QStringLiteral("\r\r") + mesaj(2452)
                              : QStringLiteral("\r\r") + mesaj(2451);
    // Only Yes makes the copy; No and Cancel both skip it.
    if (prompter().question(QStringLiteral("HARİCİ DİSKE YEDEKLEME"), metin, PromptIcon::Question,
                            PromptButton::Yes | PromptButton::No | PromptButton::Cancel) ==
        PromptButton::Yes) {
      cubuk_rengi(true);
      harici_disk_resmi->show();
      repaint();  // once, so the question box leaves nothing behind
      // Renk restores the blue bar and hides the disk image when yedekle returns or throws.
      struct Renk {
        Toto_ydk_F* p;
        ~Renk() {
          p->cubuk_rengi(false);
          p->harici_disk_resmi->hide();
        }
      } renk{this};
      // This copy also reports through this window, which is still the installed sink.
      yedekle(d_, veri_dizini(), harici);
    }
  }
  // A tick that comes earlier, e.g. while the question box is open, leaves the window open.
  bitti_ = true;
}

void Toto_ydk_F::kapanis_zamani() {
  if (!bitti_) return;
  kapanis->stop();
  accept();
}

void Toto_ydk_F::cubuk_rengi(bool harici) {
  ilerleme_cubugu->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: %1; }")
                                     .arg(harici ? turuncu : acik_mavi));
}

void Toto_ydk_F::durum_yaz(const QString& metin) {
  durum->setText(metin);
  durum->repaint();
}

void Toto_ydk_F::baslik_yaz(const QString& metin) {
  baslik->setText(metin);
  baslik->repaint();
}

void Toto_ydk_F::en_cok(int adet) {
  // max(1, …) keeps the range non-empty when the count is 0, and the bar restarts at 0.
  ilerleme_cubugu->setRange(0, std::max(1, adet));
  ilerleme_cubugu->setValue(0);
}

void Toto_ydk_F::ilerle() {
  // The engine's maximum counts the last company's files for every company, so the bar may
  // reach its end early; it stays there.
  ilerleme_cubugu->setValue(std::min(ilerleme_cubugu->value() + 1, ilerleme_cubugu->maximum()));
  ilerleme_cubugu->repaint();
}

void Toto_ydk_F::bitti() {
  // The timer only starts here; kapanis_zamani closes the window once bitti_ is true.
  kapanis->start();
}
