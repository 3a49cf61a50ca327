#pragma once
// The application-wide error handler: every error that no window handles itself ends here. It
// shows the error, then the advice this program has for the errors its users meet most.

#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/prompter.h"

// The title of the standard error box (the application title).
inline const QString uygulama_basligi = QStringLiteral("ZENTORIKA KARTELON");

// What the handler may do beyond showing messages. The main window installs the real ones.
struct HataOrtami {
  QString program_dizini;
  std::function<void()> ana_pencereyi_kapat;
  // Closes bar_dzyn and bar_dzyn2 and runs the upgrade step (407 or 408).
  std::function<void(int adim)> yukselt;
  // Opens a file with the desktop's handler; false when that failed.
  std::function<bool(const QString& dosya)> dosyayi_ac;
};
HataOrtami& hata_ortami();

// One row of the handler's table: the first row whose test matches the message applies.
struct HataSatiri {
  // Esit and Icerir compare with `metinler`; Yukseltme asks the upgrade module whether the
  // message calls for one of its steps.
  enum class Test { Esit, Icerir, Yukseltme };
  enum class Eylem { Mesaj, AgTavsiyesi, Yukselt };
  Test test;
  QStringList metinler;  // any of them matches, without regard to case
  Eylem eylem;
  int mesaj_no = 0;  // for Eylem::Mesaj
  QString baslik;
  PromptIcon simge = PromptIcon::None;
  bool programi_kapat = false;
};
const std::vector<HataSatiri>& hata_satirlari();
// The row for a message, nullptr when none matches.
const HataSatiri* hata_satiri(const QString& mesaj);

// The handler: the standard error box with `mesaj`, then the matching row's action.
void ApplicationEvents1Exception(const QString& mesaj, const QString& sinif);

// The class name shown for an error (troubleshooting window).
QString hata_sinifi(const std::exception& e);

// Runs `olay`; Abort is swallowed silently and every other error goes to the handler. Returns
// the result of `olay`, or false when it failed.
bool hatalari_yakala(const std::function<bool()>& olay);

namespace hata_yakala_ayrinti {

// Calls `f` with as many of the signal's arguments, from the first, as it takes (as Qt does).
template <typename F, typename Args, typename Seq>
struct IlkleriAlir;
template <typename F, typename Args, std::size_t... I>
struct IlkleriAlir<F, Args, std::index_sequence<I...>>
    : std::is_invocable<F&, const std::tuple_element_t<I, Args>&...> {};

template <std::size_t N, typename F, typename Args>
void cagir(F& f, const Args& args) {
  if constexpr (IlkleriAlir<F, Args, std::make_index_sequence<N>>::value)
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      std::invoke(f, std::get<I>(args)...);
    }(std::make_index_sequence<N>());
  else if constexpr (N > 0)
    cagir<N - 1>(f, args);
  else
    static_assert(N > 0, "the handler takes none of the signal's arguments, nor nothing");
}

}  // namespace hata_yakala_ayrinti

// Connects `signal` of `sender` to `handler`, run through hatalari_yakala, so that no exception
// leaves a Qt slot: this is how windows and controls connect anything that may fail. `handler`
// is a member function of `receiver` or a callable; like a slot it takes the signal's first
// arguments or none. The connection ends with `receiver`, as QObject::connect's does.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection guvenli_baglan(Sender* sender, Signal signal, Receiver* receiver,
                                       Handler handler) {
  auto slot = [f = [&] {
                 if constexpr (std::is_member_function_pointer_v<Handler>)
                   return std::bind_front(handler, receiver);
                 else
                   return handler;
               }()](const auto&... args) mutable {
    hatalari_yakala([&] {
      const auto all = std::forward_as_tuple(args...);
      hata_yakala_ayrinti::cagir<sizeof...(args)>(f, all);
      return true;
    });
  };
  return QObject::connect(sender, signal, receiver, std::move(slot));
}

// The advice file of the network start failure and its lines.
QString ag_tavsiye_dosyasi(const QString& program_dizini);
QStringList ag_tavsiye_satirlari();
