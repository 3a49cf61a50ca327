#pragma once
// What the data rules ask of the windows that edit their records. A window implements the
// interface and registers itself with TData while it is open; the rules call it only then, so
// they never include a widget header.

#include <QString>

// The company record form (Tisyeri_F).
class IsyeriFormu {
 public:
  virtual ~IsyeriFormu() = default;
  // Selects the tab holding `field` ("&Genel Bilgiler" for "KODU" and "ADI") and focuses its
  // editor.
  virtual void alana_git(const QString& field) = 0;
  // The code editor: editable with a white background, or read-only with the colour 16763541.
  virtual void kodu_duzenlenebilir(bool editable) = 0;
  // Shows the logo of the current record (or clears it).
  virtual void logoyu_goster() = 0;
  // The form closes itself (the first company saved during start-up).
  virtual void formu_kapat() = 0;
};

// The password settings form (Ts_ayar_F).
class SifreAyarFormu {
 public:
  virtual ~SifreAyarFormu() = default;
  // Focuses the editor of `field` ("PWD", "PWDTEKRAR", "PWDSORU", "PWDCEVAP").
  virtual void alana_git(const QString& field) = 0;
};
