#pragma once
// The expense-document kinds of the monthly SIM (.DCD files): the table of
// their history tables, file letters, register values, titles, steps, row
// counters and read-back keys, by era and window, and the frame settings every
// writer of the block starts from.
#include "sim/core/EscritorRegistroSim.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// The send a kind writes for: the month's own, or the audit resend of an
// exercise in the 2009 or the 2010 layout.
enum class EnvioPerfilSim { Mensal, Auditoria2009, Auditoria2010 };

// Which writer a kind is described for: the competence's exercise, the window
// and the send.
struct PerfilSim {
    int exercicio = 0;
    bool porGoverno = true;   // the per-governo window (exercises from 2023)
    EnvioPerfilSim envio = EnvioPerfilSim::Mensal;

    bool auditoria() const { return envio != EnvioPerfilSim::Mensal; }
    static PerfilSim de(const SimContexto &ctx);
};

// A kind's form for the profile's send, from its table of one form per send
// (each with its `envio`).
template <typename Forma, std::size_t N>
const Forma &FormaDoEnvioSim(const Forma (&formas)[N], const PerfilSim &perfil)
{
    for (const Forma &f : formas)
        if (f.envio == perfil.envio)
            return f;
    throw std::logic_error("forma do envio ausente da tabela");
}

// The audit form of a kind (nothing for a monthly send): TPENVIO "A" staged as
// the last column and only the competence's "A" rows read back.
void AplicaEnvioPerfilSim(DescricaoRegistroSim &d, const PerfilSim &perfil);
// Marks the writer's transaction as a monthly send's (SIM_ENVIO_MENSAL): the
// schema checks the references of the rows it stages from then on (an
// annulment's opening and budget line, an origin's commitment), which the
// imports and the audit resends leave unchecked.
void MarcaEnvioMensalSim(ExecucaoRegistroSim &e);
// The audit's unit filter (organ = characters 1-2, unit = 3-4; nothing when
// empty or for a monthly send) on the read-back, by the table's
// <prefixo>_CODIGO_ORGAO and <prefixo>_CODIGO_UNIDADE.
void AplicaFiltroUnidadePerfilSim(DescricaoRegistroSim &d, const PerfilSim &perfil, const QString &filtro,
                                  const QString &prefixo);

// The staged rows of the competence :C by their competence column (MMYYYY),
// with the condition on the competence's month (:MC) that the month indexes
// of the commitments, liquidations and payments serve: a row of the
// competence has its month.
QString CompetenciaPeloMesSim(const QString &coluna);
// The values of :C and :MC.
platform::Params ParametrosCompetenciaPeloMesSim(const SimContexto &ctx);

// The register's SOMATORIO of an audit file: the sum of expressao over every
// row of the competence, whatever its send or unit.
std::function<Currency(ExecucaoRegistroSim &)> SomaCompetenciaAuditoriaSim(const QString &tabela,
                                                                           const QString &expressao,
                                                                           const QString &colunaCompetencia);

// The audit's unit filter on a source (nothing when empty or for a monthly
// send): the condition " AND <orgao> = :AUDORGAO AND <unidade> = :AUDUNIDADE"
// and its values, organ = characters 1-2 of the filter, unit = 3-4.
struct FiltroOrigemAuditoriaSim {
    QString condicao;
    platform::Params parametros;
    bool ativo() const { return !condicao.isEmpty(); }
};
FiltroOrigemAuditoriaSim FiltraOrigemAuditoriaSim(const PerfilSim &perfil, const QString &filtro,
                                                  const QString &orgao, const QString &unidade);

// The audit's number of an extra document: characters 3-4, 1-2, 7-8 and 5-6
// of the number joined (missing ones give nothing, 9 and beyond are lost).
QString NumeroRearranjadoSim(const QString &numero);

// How a kind registers its amounts.
enum class SomasDocumentoSim {
    Totais,    // GravaArquivoSimComTotais
    Soma,      // a SOMATORIO summed by the writer
    Nenhuma,   // SOMATORIO 0
};

struct DocumentoDespesaSim {
    QString codigo;        // "601"
    QString tabela;        // SIM_NE601
    QString prefixo;       // the table's two letters ("OR" for 608)
    QString letras;        // the file's two letters ("RP" for 608)
    QString nome;          // NOME as passed (upper-cased when registered)
    QString codArq;
    QString ordem;
    QString bloco;
    SomasDocumentoSim somas = SomasDocumentoSim::Nenhuma;
    QString titulo;        // Label3
    QString passo;         // Label4
    int contadorInicial = 0;
    int contadorLeitura = 0;
    QString chaveLeitura;  // the column compared with the competence when reading back
    bool leituraAnoMes = false;   // the key holds YYYYMM (a KK_DATA_REFERENCIA key)
};

// The kind's row for the profile; throws std::invalid_argument for a code the
// block does not have.
DocumentoDespesaSim DescricaoDocumentoDespesaSim(const QString &codigo, const PerfilSim &perfil);

// A writer description with the frame settings of the kind: file, register,
// display, table, counters, read-back key and the governo rules.
DescricaoRegistroSim DescricaoRegistroDocumentoSim(const QString &codigo, const PerfilSim &perfil);

// NE_DATA_EMPENHO of the first SIM_NE601 row of the commitment number (any
// competence and unit; of the given governo only when one is given);
// nothing when none is staged.
std::optional<int> DataEmpenhoStagedSim(ExecucaoRegistroSim &e, const QString &numero,
                                        std::optional<int> governo);
// The same of the run's governo in the per-governo window (each governo
// numbers its commitments on its own), of any governo otherwise.
std::optional<int> DataEmpenhoStagedSim(ExecucaoRegistroSim &e, const QString &numero);

// The same for a writer's many commitments, read once per writer: the
// SIM_NE601 rows of the numbers `numeros` selects (one column of commitment
// numbers, such as the month's liquidated or paid ones); a number outside
// them is looked up by DataEmpenhoStagedSim. Numbers compare as the database
// compares them (trailing blanks aside). The per-governo window reads the
// rows of its governo only.
class DatasEmpenhoStagedSim {
public:
    // partilhada: other writers of the run read the same numbers (the read is
    // kept for them while SIM_NE601 is unchanged).
    explicit DatasEmpenhoStagedSim(std::function<ConsultaSim(const SimContexto &)> numeros, bool partilhada = true)
        : m_numeros(std::move(numeros)), m_partilhada(partilhada)
    {
    }
    void limpa();
    // Asks for the writer's read now, on the run's side connection where it
    // sees the same rows (ExecucaoRegistroSim::leAParte); data() waits for it.
    void antecipa(ExecucaoRegistroSim &e);
    std::optional<int> data(ExecucaoRegistroSim &e, const QString &numero);

private:
    using Datas = QHash<QString, std::optional<int>>;
    static std::optional<int> governoLido(ExecucaoRegistroSim &e);

    std::function<ConsultaSim(const SimContexto &)> m_numeros;
    bool m_partilhada = true;
    LeituraAntecipadaSim<Datas> m_leitura;   // asked for once per writer run
};

// The commitment numbers and days of the rows a staged table holds for the
// month's commitment numbers (EmpenhosLiquidadosNoMesSim, or the numbers
// given, one column named EMPNUMERO), read once per writer, and of the rows
// the writer stages: a row of a number and day not among them cannot be in
// the table. Texts compare as the database compares them (trailing blanks aside).
class DiasStagedSim {
public:
    DiasStagedSim(QString tabela, QString colunaEmpenho, QString colunaDia,
                  std::function<ConsultaSim(const SimContexto &)> numeros = {})
        : m_tabela(std::move(tabela)), m_colunaEmpenho(std::move(colunaEmpenho)), m_colunaDia(std::move(colunaDia)),
          m_numeros(std::move(numeros))
    {
    }
    // Asks for the read, on the run's side connection where it sees the same
    // rows (ExecucaoRegistroSim::leAParte); the first question waits for it.
    void le(ExecucaoRegistroSim &e);
    // False only when no row of the table has the number and day: a null
    // number never matches; a number outside the month's may.
    bool podeTer(const QString &numero, qint64 dia) const;
    bool podeTer(const ColunasSim &colunas) const;
    // A row stored by the writer.
    void gravado(const ColunasSim &colunas);

private:
    // The number and day as a 64-bit digest: two pairs that meet on one only
    // cost a look-up that finds nothing.
    static quint64 chave(const QString &numero, qint64 dia);
    struct Lidos {
        QSet<QString> numeros;
        QSet<quint64> dias;
    };
    // The read asked for, taken in once it is ready.
    void recebe() const;

    QString m_tabela, m_colunaEmpenho, m_colunaDia;
    std::function<ConsultaSim(const SimContexto &)> m_numeros;
    mutable Lidos m_lidos;
    mutable LeituraAntecipadaSim<Lidos> m_leitura;
};

// A value worked out from the source row being staged, once for all the rules
// of the row that ask for it (while reading back, each time); emptied by
// limpa() when the writer starts.
template <typename Valor>
class DaLinhaSim {
public:
    void limpa() { *this = DaLinhaSim(); }
    template <typename Calcula>
    const Valor &de(const RegistroSim &r, Calcula calcula)
    {
        if (!r.origem() || r.origem() != m_origem || r.sequencia() != m_sequencia) {
            m_valor = calcula();
            m_origem = r.origem();
            m_sequencia = r.sequencia();
        }
        return m_valor;
    }

private:
    const platform::Query *m_origem = nullptr;
    int m_sequencia = 0;
    Valor m_valor{};
};

// A look-up's result kept for the writer's run under a key of the rule's own
// values, the key determining all the look-up binds: a key seen again builds
// no bound values and no key text. Emptied by limpa() when the writer starts.
template <typename Chave, typename Valor>
class PorChaveSim {
public:
    void limpa() { m_valores.clear(); }
    template <typename Calcula>
    const Valor &de(const Chave &chave, Calcula calcula)
    {
        auto achado = m_valores.find(chave);
        if (achado == m_valores.end())
            achado = m_valores.emplace(chave, calcula()).first;
        return achado->second;
    }

private:
    std::map<Chave, Valor> m_valores;
};

// A DATE value as such a key: its day number, one mark of its own for null;
// none for a value of any other type (a timestamp's time would be lost), whose
// look-up then goes unkept.
std::optional<qint64> DiaChaveSim(const QVariant &data);
// A text as such a key: a null text binds NULL, an empty one ''.
inline std::pair<bool, QString> TextoChaveSim(const QString &texto) { return {texto.isNull(), texto}; }

// The distinct commitment numbers of the month's liquidations (binds :MES).
ConsultaSim EmpenhosLiquidadosNoMesSim(const SimContexto &ctx);
// The commitment numbers of the month's liquidations and payments together,
// a number once per commitment (binds :MES): one read of their staged dates
// serves the writers of both.
ConsultaSim EmpenhosLiquidadosOuPagosNoMesSim(const SimContexto &ctx);

// The commitment columns of the documents that follow a commitment (annulments,
// reversals, invoices): <KK>_EXERCICIO, <KK>_CODIGO_ORGAO, <KK>_CODIGO_UNIDADE,
// <KK>_DATA_EMPENHO (the date staged in SIM_NE601 for the number, else EMPDATA)
// and <KK>_EMPENHO, from the source fields EMPORGAO, EMPUNIDADE, EMPDATA and
// EMPNUMERO.
// With `datas` the staged dates are read through it.
std::vector<ElementoSim> ColunasEmpenhoDocumentoSim(const QString &prefixo,
                                                    std::shared_ptr<DatasEmpenhoStagedSim> datas = {});


// Per governo, the join that keeps the documents of the governo's units, the
// commitment under the alias given (binds :PGOVUFS); empty for the older
// window, which filters per row.
QString JuncaoGovernoEmpenhoSim(const PerfilSim &perfil, const QString &alias = QStringLiteral("E"));

// The control totals of a kind of commitment documents. The accounting side
// sums `soma` over `origem` (FROM and joins reaching EMPENHO) joined with the
// window's units, by the month of colunaData: the competence month
// (SOMAVARNEO) and the months up to it (TOTVARNEO). The SIM side sums colunaSim
// of the kind's table over the competence's year up to its month (TOTSIM), per
// governo the governo's rows.
struct TotaisDocumentoSim {
    QString soma;               // "SUM(EMAVALOR)"
    QString origem;             // "FROM EMPENHOANULACAO JOIN EMPENHO ON EMAEMPENHO = EMPCOD"
    QString colunaData;         // "EMADATA"
    QString tabela;             // "SIM_AE606"
    QString colunaSim;          // "AE_VALOR_NOTA_ANULADO"
    QString colunaCompetencia;  // "AE_COMPETENCIA"
};
// A colunaExercicio narrows the SIM side to the rows whose column holds the
// competence's exercise (YYYY00) and the accounting side to the competence's year.
// The kind's comparacao (ComparaContabilSim) from the accounting documents'
// sum and the staged column's.
void ComparaDocumentoSim(DescricaoRegistroSim &d, const TotaisDocumentoSim &totais,
                         const QString &colunaExercicio = {});


// The history export's line of an expense document of kind 601, 612, 602,
// 603, 604, 605 or 613 over the kind's history table, selected by its
// competence column: 601 by the window's exercise (the source and transfer
// fields from 2016), 612 without the liquidator's CPF for the exercise text
// "2009", the others one layout each. Nothing is registered. Throws
// std::invalid_argument for another code.
DescricaoRegistroSim HistoricoDocumentoDespesaSim(const QString &codigo, const SimContexto &ctx);
