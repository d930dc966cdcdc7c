#pragma once
// The DIRF import files: the run's context (copied from the window when a run
// starts), the records of the tax program's import layout, the monthly sums
// read once per run grouped by person and month, the three runs (the main
// file with its groups 0561, 0588 and 1708, the complementary and the partial
// file) and the save of a file with its companion as a pair.
#include "platform/AnsiText.h"
#include "platform/Currency.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <unordered_map>

namespace platform {
class Database;
}

namespace federal {

// The twelve amounts of a person, January first.
using Meses = std::array<Currency, 12>;
// Monthly sums by person (PESCOD).
using SomasPorPessoa = std::unordered_map<qint64, Meses>;

struct ContextoDirf {
    int AnoCalendario = 0;            // SpinEdit1
    QString PastaSaida;               // Edit2
    QString LimiteTexto;              // MaskEdit1, decimal comma
    bool Grupo0561 = true;            // CheckBox3 "Diária/Ajuda de Custo"
    bool Grupo0588 = true;            // CheckBox4 "Pessoa  Física  Serviços"
    bool Grupo1708 = true;            // CheckBox1 "Pessoa Jurídica"
    QString ContasIrrf;               // Edit7
    QString ClassificacoesIrrf;       // acEdit1
    QString ContaSest;                // Edit1
    QString ContasPrevidencia;        // Edit11
    QString ListaOrgaos;              // Edit9
    QString CnpjOrgao;                // MaskEdit2 (digits)
    bool Exceto = false;              // CheckBox2
    QString CnpjDeclarante;           // prepared by the organ look-up
    QString NomeDeclarante;           // idem: SoLetras, 60 characters
    QString CpfResponsavel;           // Edit13
    QString NomeResponsavel;          // Edit12
    // The entity as read when the window opened.
    QString CnpjEntidade;
    QString NomeEntidade;

    // The complementary and partial runs' panel boxes.
    QString NaturezaDespesa;
    QString CodigoReceita;

    // What the window shows; each may be empty.
    std::function<void(const QString &nome, const QString &contagem)> mostraPessoa;   // Edit4, Edit5
    std::function<void(int barra, int porcento)> mostraProgresso;                      // ProgressBar1..4
    std::function<void()> processaEventos;
    std::function<void(const QString &pasta)> abrePasta;   // the folder shown at the end of the main run
};

// The counters and lines of a finished run.
struct ResultadoDirf {
    int PessoasFisicas = 0;
    int PessoasJuridicas = 0;
    QStringList Declaracao;   // DIRF.TXT, DIRFCOMPLEMENTAR.TXT, DIRF31.TXT
    QStringList Comprovante;  // its companion
};

// --- Records ---------------------------------------------------------------

// "ID|f1|f2|...|": the identifier, then every field followed by "|".
QString RegistroDirf(const QString &identificador, const QStringList &campos);
// The amount in cents, 13 digits zero-filled; a negative one "-" and 12 digits.
QString ValorDirf(const Currency &valor);
// The name followed by blanks and cut to 60 characters.
QString Nome60(const QString &nome);
// Only A-Z, a-z, Ç, ç, the vowels with an acute accent and the blank.
QString SoLetras(const QString &texto);

QString RegistroCabecalho(int anoCalendario, const QString &leiaute);
QString RegistroResponsavel(const ContextoDirf &ctx);
QString RegistroDeclarante(const ContextoDirf &ctx);
QString RegistroIdRec(const QString &codigo);
QString RegistroPessoaFisica(const QString &cpf, const QString &nome);
QString RegistroPessoaJuridica(const QString &cnpj, const QString &nome);
QString RegistroMensal(const QString &identificador, const Meses &valores);
QString RegistroRio(const Currency &valor);
QString RegistroFim();

// The declarant of DECPJ: with "Exceto" the entity as stored; with no organ
// chosen the entity filled to 60; otherwise the organ prepared by the window.
void DefineDeclarante(const ContextoDirf &ctx, QString &cnpj, QString &nome);

// The threshold box in ten-thousandths; not above zero gives 1.00. Throws
// ConversionError on a text that is not a number.
Currency LimiteDirf(const QString &texto);

// --- Runs ------------------------------------------------------------------
// Each works in one transaction: DIRF is emptied and refilled, the files are
// saved as a pair (both or neither) before the commit. Errors propagate
// (DatabaseError, FileError) and leave the earlier files and DIRF as they were.

// "Gerar DIRF": DIRF.TXT and CONPROVANTE.TXT.
ResultadoDirf GeraDirf(const ContextoDirf &ctx, platform::Database &db);
// "gerar" of the complementary panel: DIRFCOMPLEMENTAR.TXT and CONPROVANTE48.TXT.
ResultadoDirf GeraDirfComplementar(const ContextoDirf &ctx, platform::Database &db);
// "Gerar" of the partial panel: DIRF31.TXT and CONPROVANTE31.TXT.
ResultadoDirf GeraDirfParcial(const ContextoDirf &ctx, platform::Database &db);

// The local path of a file in the output folder: the folder as typed (a
// Windows path maps under the drive root), then the file name.
QString CaminhoDirf(const QString &pasta, const QString &arquivo);

// Writes both files whole: each to a temporary beside it, then both renamed.
// A failure before the renames leaves both earlier files untouched.
void GravaPar(const QString &caminho1, const QStringList &linhas1, const QString &caminho2,
              const QStringList &linhas2);

}
