#pragma once
// Factories of the module windows, by window class name ("TFrmSimSIAFIC").
// The family libraries register theirs when the program starts; the menu
// names the classes it opens, so the shell never links a family directly.
#include "platform/MainWindow.h"

#include <QString>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

class QWidget;

namespace platform::detail {
// The main window type a factory's call operator takes.
template <class Operador>
struct JanelaDaFabrica {};
template <class C, class R, class J>
struct JanelaDaFabrica<R (C::*)(J &)> {
    using tipo = J;
};
template <class C, class R, class J>
struct JanelaDaFabrica<R (C::*)(J &) const> {
    using tipo = J;
};
} // namespace platform::detail

// Builds a module window for the main window. A factory written for the
// program's own main window class (one derived from platform::MainWindow) is
// handed that window, and builds nothing under another kind of main window.
class FabricaJanela {
public:
    FabricaJanela() = default;
    FabricaJanela(std::nullptr_t) {}
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, FabricaJanela> && std::invocable<F &, platform::MainWindow &>)
    FabricaJanela(F fabrica) : m_cria(std::move(fabrica))
    {
    }
    template <class F, class Janela = typename platform::detail::JanelaDaFabrica<decltype(&F::operator())>::tipo>
        requires(!std::invocable<F &, platform::MainWindow &> && std::derived_from<Janela, platform::MainWindow>)
    FabricaJanela(F fabrica)
        : m_cria([fabrica = std::move(fabrica)](platform::MainWindow &principal) mutable -> QWidget * {
              auto *propria = dynamic_cast<Janela *>(&principal);
              return propria ? fabrica(*propria) : nullptr;
          })
    {
    }

    QWidget *operator()(platform::MainWindow &principal) const { return m_cria(principal); }
    explicit operator bool() const { return static_cast<bool>(m_cria); }

private:
    std::function<QWidget *(platform::MainWindow &)> m_cria;
};

void RegistraFabricaJanela(const QString &classe, FabricaJanela fabrica);
// The factory of a class; empty when no library registered one.
FabricaJanela FabricaDeJanela(const QString &classe);
bool ExisteFabricaJanela(const QString &classe);
