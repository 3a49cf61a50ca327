// The password hash at the program's limits: one check has to cost a guesser real work (at least
// 0.25 s of CPU) and still answer the prompt promptly (under 2 s of wall time). Its memory is the
// "m=" of the printed limits, in KiB.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

#include "store/sifre_ozeti.h"

namespace {

double islemci_sn() {
  return double(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int tur = 5;
  QString ozet;
  QElapsedTimer t;
  t.start();
  double cpu = islemci_sn();
  for (int i = 0; i < tur; ++i) ozet = sifre_ozeti(QStringLiteral("Gizli1"));
  const double ozet_sn = t.elapsed() / 1000.0 / tur;
  const double ozet_cpu = (islemci_sn() - cpu) / tur;

  t.restart();
  cpu = islemci_sn();
  int tutan = 0;
  for (int i = 0; i < tur; ++i) tutan += sir_tutar(ozet, i % 2 ? "Gizli1" : "yanlis") ? 1 : 0;
  const double kontrol_sn = t.elapsed() / 1000.0 / tur;
  const double kontrol_cpu = (islemci_sn() - cpu) / tur;

  const bool ok = tutan == tur / 2 && kontrol_cpu >= 0.25 && kontrol_sn < 2.0;
  std::printf(
      "password hash (%s): make %.2f s wall / %.2f s CPU, check %.2f s wall / %.2f s CPU,"
      " (target: check >= 0.25 s CPU, < 2 s wall) %s\n",
      qPrintable(ozet.section(QLatin1Char('$'), 3, 3)), ozet_sn, ozet_cpu, kontrol_sn, kontrol_cpu,
      ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
