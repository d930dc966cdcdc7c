#pragma once
class QApplication;

// The program entry of the accounting program: title, main window, the
// first-run form when asked, then the message loop. Returns the exit code.
int ExecutaPrograma(QApplication &app);

// Form shown by "-config" before the loop starts (set by the module that owns it).
using FormularioConfiguracao = void (*)();
void RegistraFormularioConfiguracao(FormularioConfiguracao formulario);
