#pragma once
// The pension block (.RPP): when a run sends it, the order of its writers and
// the options every pension kind takes on the record-writer frame.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class Database;
}

// The older window's pension mark: "S" for a municipal executive (type 1) with
// a unit of administrative type "07" that does not send its own SIM
// (UNDSIMINDIVIDUAL other than 2, null included), else "N".
QString MarcaPrevidenciaSimAnterior(platform::Database &db, int tipoEntidade);
// Whether the older window's run sends the block: never for a public
// consortium (type 5); for the pension regime's entity (type 6) or the mark "S".
bool EnviaPrevidenciaSimAnterior(int tipoEntidade, const QString &marca);

// The window of the run: the exercise (SpinEdit1) and whether it is the per-governo one.
PerfilSim PerfilPrevidenciaSim(const SimContexto &ctx);

// A pension kind on the frame: one .RPP file, BLOCO "B", ORDEM "23", the
// fixed bar total, the counter from 100 (LINHA 101 for the first row), the
// read-back by competence (per governo also by governo) of every send type.
// letras "CI", codigo "965"; the table is SIM_<letras><codigo>.
// Without a fixed total the bar counts the source rows (or d.contagem's).
DescricaoRegistroSim DescricaoRegistroPrevidenciaSim(const QString &letras, const QString &codigo,
                                                     const QString &titulo, const QString &passo,
                                                     std::optional<int> totalRegistros, const PerfilSim &perfil);
// The shared staged columns that close a pension row: competence, send type
// "M", the reference date YYYYMM (colunaReferencia; none when empty) and, per
// governo, GOVERNO.
void AcrescentaFimPrevidenciaSim(DescricaoRegistroSim &d, const QString &colunaReferencia, const PerfilSim &perfil);

// Elements staged always and written on the line only when naLinha (the
// columns a later layout added).
void AcrescentaGravadosSim(DescricaoRegistroSim &d, bool naLinha, std::vector<ElementoSim> elementos);

// The refusal rules of a pension kind: a duplicate passed over in silence,
// any other refusal an error with the database's text; both occurrences the
// staged column ocorrencia.
RecusasSim RecusasPrevidenciaSim(const QString &tabela, const QString &relacao, const QString &ocorrencia);

// The join that keeps a row of a budget unit (organ and unit expressions)
// the governo :PGOV sends (UNIDADEORCAMENTARIA alias UO, UNDSIMINDIVIDUAL).
QString JuncaoGovernoPrevidenciaSim(const QString &orgao, const QString &unidade);

// The first tamanho characters of a source field followed by one blank.
ElementoSim CortadoComBrancoPrevidenciaSim(const QString &coluna, const QString &campo, int tamanho);

// The source rows of a pension kind.
struct OrigemPrevidenciaSim {
    QString selecao;   // SELECT ... FROM ... with its joins
    // The expressions of the row's budget organ and unit: per governo only the
    // rows of a unit the governo sends (UNDSIMINDIVIDUAL); empty: every row.
    QString orgao;
    QString unidade;
    // The date whose month and year are the competence's; empty: every row.
    QString data;
    QString ordem;     // ORDER BY
};
ConsultaSim ConsultaPrevidenciaSim(const OrigemPrevidenciaSim &origem, const SimContexto &ctx, bool doGoverno);
// The kind's source in the profile's window; contaTodasUnidades: the bar
// counts the month's rows of every unit, also per governo.
void DefineOrigemPrevidenciaSim(DescricaoRegistroSim &d, const OrigemPrevidenciaSim &origem, const PerfilSim &perfil,
                                bool contaTodasUnidades);
