#pragma once
// The one shape of every SIM record writer: show the step, select the
// competence's source rows, stage one row per record in the kind's SIM_ history
// table, read the staged rows back, build one line per row, save and register
// the file (or save it aside), write the control totals and advance the step.
// A kind supplies a DescricaoRegistroSim: its selections, its line and its rules.
//
// The frame's parts, each in a file of its own:
//   DescricaoRegistroSim    the kind: its file, table, selections and rules
//   ElementosRegistroSim    its column table's elements and how a line writes them
//   RegistroSim             a staged row
//   CondicoesOrigemSim      the unit and competence conditions of a source
//   GravacaoRegistroSim.cpp the staging: the source counted, read and stored
//   LeiturasAntecipadasSim  look-ups cached per writer, reads asked for ahead, shared reads
//   ConexoesLateraisSim     what may be read on the run's side connections
//   TextoSqlSim             what a statement's text names, writes and needs counted
//   ColunasGravadasSim      a table's column types, a value as its column reads it back
//   SaidaRegistroSim.cpp    the read-back, the lines, the sums and the file
// and here the run of a kind (EscritorRegistroSim.cpp).
#include "platform/Database.h"
#include "sim/core/ColunasGravadasSim.h"
#include "sim/core/CondicoesOrigemSim.h"
#include "sim/core/ConexoesLateraisSim.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/DescricaoRegistroSim.h"
#include "sim/core/ElementosRegistroSim.h"
#include "sim/core/LeiturasAntecipadasSim.h"
#include "sim/core/RegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimFonteRecurso.h"
#include "sim/core/TextoSqlSim.h"

#include <QString>
#include <QHash>
#include <QStringList>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <optional>
#include <unordered_map>
#include <vector>

// One run of a kind's writer; what the kind's rules see.
class ExecucaoRegistroSim {
public:
    ExecucaoRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx, platform::Database &db);

    void executa();

    SimContexto &contexto() { return m_arquivo.contexto(); }
    platform::Database &banco() { return m_arquivo.banco(); }
    EscritorArquivoSim &arquivo() { return m_arquivo; }
    // The lines built so far and the rows staged by this run.
    int linhas() const { return m_arquivo.linhas(); }
    int registrosGravados() const { return m_gravados; }
    // The file's SOMATORIO so far.
    const Currency &somatorio() const { return m_somatorio; }

    // The competence of the rows read back.
    QString competencia();
    // Stores one staged row in the kind's table, summing it into a matching
    // row under acumula; the database's refusal is thrown.
    void grava(const ColunasSim &colunas);

    void achado(const AchadoSim &achado);
    // Shows the message and ends the writer and the run that called it; what
    // was written until then stays.
    [[noreturn]] void para(const QString &mensagem);

    // True when a row of tabela holds the key (each column IS NOT DISTINCT FROM
    // its value), in any competence and governo; one prepared statement per
    // table and key columns.
    bool existe(const QString &tabela, const platform::Params &chave);
    // The first row of a look-up, cached per writer by statement and values
    // (empty when there is none).
    const QVariantList &procura(const QString &sql, const platform::Params &parametros);
    // The row of a keyed look-up read whole once per writer: sql's first column
    // is the key, the other columns the row handed back (empty when the key has
    // no row). For look-ups that would otherwise run once per distinct value.
    const QVariantList &procuraPorChave(const QString &sql, const platform::Params &parametros, const QVariant &chave);
    // The same table asked for now, read meanwhile on the run's side
    // connection where that sees the same rows (leAParte); procuraPorChave
    // takes it while this writer has written no table sql names since.
    void antecipaProcuraPorChave(const QString &sql, const platform::Params &parametros);
    // The budget line of an appropriation (DOTREDUZIDO): its nine columns,
    // organ to element, empty texts when it has no row; cached per writer.
    const QStringList &dotacao(const QVariant &reduzido);
    // The SIM group and detail code of a resource source, cached per writer.
    const FonteSim &fonte(const QString &fonteRecurso);

    // The current pass's row counter (LINHA of its findings).
    int contador() const { return m_contador; }
    // The row of the group being staged (grupos), empty outside them.
    const QVariantList &grupo() const { return m_grupo; }
    // Moves the row counter and the bar of a pass of the kind's own (the
    // bar's total first set with totalPasso).
    void totalPasso(int total);
    void avancaContador(int feitos) { progresso(feitos); }
    // A statement of the kind's own rules, prepared once per writer.
    platform::Query &preparada(const QString &sql) { return consulta(sql); }
    // A statement's single value: the one read ahead on the side connection
    // when the kind listed it in escalaresAntecipados and this writer has not
    // written a table it names since; otherwise read here.
    QVariant escalar(const QString &sql, const platform::Params &parametros);
    // Runs a statement of the kind's own here; one that changed no row
    // leaves its table out of those this writer wrote (no row, no trigger).
    // Returns the rows changed.
    int altera(const QString &sql, const platform::Params &parametros = {});
    // A read queued on one of the run's side connections (the counting one,
    // or the reads' one while the counting one has more waiting), which see
    // what this one does while this writer has written no table sql names and
    // sql names no procedure, function, view or temporary table; an invalid
    // future where it cannot go there (the caller reads here instead).
    std::shared_future<void> leAParte(const QString &sql, std::function<void(platform::Database &)> leitura);

private:
    void preparaRegistros();
    void preparaOrigem();
    void preparaElementos(const platform::Query &origem);
    bool unidadeEnviada(const platform::Query &origem);
    // True when a row of the kind's table holds the staged row's values of the
    // key's columns (sql: sqlExiste of those columns).
    bool chaveNaTabela(const QString &sql, const std::vector<int> &posicoes, const RegistroSim &registro);
    void preparaConstantes();
    void preencheElementos(RegistroSim &registro);
    void gravaElementos(RegistroSim &registro);
    // Handles a refused insert by the kind's rules; false when it has none.
    bool recusado(const RegistroSim &registro, const ColunasSim &colunas, const QString &textoBanco);
    void escreveLinhas();
    void linhaDe(const RegistroSim &registro);
    void iniciaLinha(LinhaRegistroSim &linha);   // emptied, then the code and what follows it
    bool consorcio();
    void soma(const RegistroSim &registro);
    void gravaArquivo();
    void progresso(int feitos);
    void recebeTotal();   // the bar's total, once the count asked for has come
    void esperaTotal();   // the source read: the bar waits for its count
    bool contagemVeOGravado(const QString &sql) const;   // no table the count reads written uncommitted
    // The source read on the run's other connection while its rows are
    // stored: only where that connection sees what this transaction would.
    bool origemAParte(const QString &sql);
    platform::Query &consulta(const QString &sql);
    // acumula's look-up and update of a staged row, built once per set of the
    // row's columns and key: the key's and the update's columns by position.
    struct Acumulacao {
        QStringList nomes;
        QStringList chave;
        std::vector<std::size_t> posicoesChave;
        std::vector<std::size_t> posicoesAtualizacao;   // after the key
        platform::Query *procura = nullptr;
        platform::Query *atualiza = nullptr;
    };
    const Acumulacao &acumulacao(const ColunasSim &colunas, const QStringList &colunasChave);
    void antecipaEscalares();
    static QString sqlExiste(const QString &tabela, const QStringList &colunas);

    // A writer whose table held no row of its read-back builds each line as
    // its row is stored, from the values as the table keeps them, instead of
    // reading the table back; anything it cannot follow that way (a row summed
    // into another, a row stored by a rule, a value whose stored form is not
    // known) drops the lines so built and reads the table back after all.
    void iniciaLinhasNaGravacao();
    void linhaGravada(const ColunasSim &colunas);
    void abandonaLinhasNaGravacao();
    bool linhaDaLeitura(const RegistroSim &registro);
    QString chaveLeitura();   // the competence as the read-back's column holds it
    ConsultaSim consultaLeitura(const QString &colunas);
    void confereLinhasNaGravacao();
    void leLinhas(platform::Query &registros, const QStringList &nomes, const QHash<QString, int> &posicoes);

    const DescricaoRegistroSim &m_descricao;
    EscritorArquivoSim m_arquivo;
    int m_gravados = 0;
    int m_contador = 0;
    int m_total = 0;
    // The count running elsewhere, and its statement should it fail there.
    std::shared_ptr<const ContagemParalelaSim::Pedido> m_totalPedido;
    ConsultaSim m_contagem;
    int m_porcento = -1;
    qint64 m_ultimoEvento = 0;
    Currency m_somatorio;
    std::vector<Currency> m_totais;
    QStringList m_colunas;          // staged columns in insert order
    QHash<QString, int> m_posicoes;
    // The column table's statements, built once per writer.
    QString m_sqlInsercao;
    QString m_sqlIncremental;
    QString m_sqlEnviada;
    // The staged positions of the incremental and sent keys, and the key bound, its vector kept.
    std::vector<int> m_posicoesIncremental;
    std::vector<int> m_posicoesEnviada;
    platform::Params m_chaveProcurada;
    std::vector<int> m_camposOrigem;   // per element: its source field's position
    std::vector<int> m_posicoesElementos;   // per element: its staged column's position (-1: none)
    // Per element of a fixed, competence, municipality, governo or sequence
    // source: its value converted (for a sequence, its offset), once per source.
    std::vector<QVariant> m_constantesElementos;
    platform::Query *m_insercao = nullptr;   // m_sqlInsercao's statement, among m_consultas
    std::map<QString, std::unique_ptr<platform::Query>> m_consultas;
    // The same statements and tables found again by their texts' storage.
    platform::TextMemo<platform::Query *> m_memoConsultas;
    platform::TextMemo<std::unordered_map<QString, QVariantList> *> m_memoProcuras;
    platform::TextMemo<std::map<QString, QHash<QString, QVariantList>> *> m_memoTabelasPorChave;
    // What each statement the connection ran writes: whether it changes the
    // kind's table, and the table it writes ("*": any).
    struct EscritaSql {
        bool alteraTabela = false;
        QString tabela;
    };
    platform::TextMemo<EscritaSql> m_memoEscritas;
    // procura's rows by statement, then by the values bound (node-based: the
    // rows handed out stay where they are).
    std::unordered_map<QString, std::unordered_map<QString, QVariantList>> m_procuras;
    // The joined tables' structures the counts have asked for.
    std::unordered_map<QString, std::optional<EstruturaTabelaSim>> m_estruturas;
    // procuraPorChave's tables by statement, then by the values bound.
    std::unordered_map<QString, std::map<QString, QHash<QString, QVariantList>>> m_tabelasPorChave;
    std::map<QString, QStringList> m_dotacoes;
    std::map<QString, FonteSim> m_fontes;
    std::deque<Acumulacao> m_acumulacoes;   // few: one per key a kind stages by
    platform::Params m_chaveAcumulo;         // the key bound, its vector kept
    // escalaresAntecipados' values and antecipaProcuraPorChave's tables read
    // on the side connection, by statement and values bound.
    std::map<QString, LeituraAntecipadaSim<QVariant>> m_escalares;
    std::map<QString, LeituraAntecipadaSim<QHash<QString, QVariantList>>> m_tabelasAntecipadas;
    bool m_escalaresPedidos = false;   // once per writer, with its first source
    QVariantList m_grupo;
    bool m_linhasNaGravacao = false;
    bool m_gravandoElementos = false;
    // The tables this writer's transaction has written so far: a count
    // elsewhere sees only what is committed.
    TabelasEscritasSim m_tabelasEscritas;
    // The statements this writer's transaction ran before its source while
    // it had written nothing (once each), and whether the source is open.
    QStringList m_consultasAntes;
    bool m_origemAberta = false;
    std::vector<TipoColunaSim> m_tiposColunas;   // per staged column
    std::unique_ptr<RegistroSim> m_lido;         // the stored row a line is built from
    LinhaRegistroSim m_linha;   // the line being built, its storage kept from line to line
    bool m_linhaEmUso = false;
    int m_lidos = 0;
    // The read-back's condition, resolved once: its key, send type and
    // governo as texts without trailing blanks, and the positions of the
    // columns it tests (-1: not tested).
    QString m_chaveLeitura;
    QString m_envioLeitura;
    QString m_governoLeitura;
    int m_posicaoCompetencia = -1;
    int m_posicaoGoverno = -1;
    int m_posicaoEnvio = -1;
    // A second list for the check of the lines built while storing (tests).
    platform::AnsiLines *m_linhasConferencia = nullptr;
};

// LeituraAntecipadaSim's members, which need the writer whole.
template <typename Valor>
LeituraAntecipadaSim<Valor>::LeituraAntecipadaSim(ExecucaoRegistroSim &e, Leitura le)
    : m_banco(&e.banco()), m_le(std::move(le)), m_valor(std::make_shared<Valor>())
{
}

template <typename Valor>
bool LeituraAntecipadaSim<Valor>::pedeAParte(ExecucaoRegistroSim &e, const QString &sql)
{
    m_pronto = e.leAParte(sql, [valor = m_valor, le = m_le](platform::Database &db) { *valor = le(db); });
    return m_pronto.valid();
}

template <typename Valor>
LeituraAntecipadaSim<Valor>::LeituraAntecipadaSim(ExecucaoRegistroSim &e, const QString &sql, Leitura le)
    : LeituraAntecipadaSim(e, std::move(le))
{
    if (!pedeAParte(e, sql))
        *m_valor = m_le(*m_banco);
}

template <typename Valor>
LeituraAntecipadaSim<Valor> LeituraAntecipadaSim<Valor>::soAParte(ExecucaoRegistroSim &e, const QString &sql,
                                                                  Leitura le)
{
    LeituraAntecipadaSim l(e, std::move(le));
    return l.pedeAParte(e, sql) ? l : LeituraAntecipadaSim();
}

template <typename Valor>
const Valor &LeituraAntecipadaSim<Valor>::valor() const
{
    if (m_pronto.valid()) {
        try {
            m_pronto.get();
        } catch (const std::exception &) {
            *m_valor = m_le(*m_banco);
        }
        m_pronto = {};
    }
    return *m_valor;
}

// The statement reading a kind's rows back (the selection of colunas under the
// kind's competence, governo, send-type and further conditions).
ConsultaSim ConsultaLeituraSim(const DescricaoRegistroSim &descricao, const SimContexto &ctx, const QString &colunas);
// The column a history table numbers its rows with as they are inserted; the
// read-back of a table that has it follows that order.
inline const QString ColunaOrdemGravacaoSim = QStringLiteral("ORDEM_GRAVACAO");

// The writer of a kind: runs the frame once.
void ExecutaRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx, platform::Database &db);
// The source a kind's writer reads in the context, as that writer would run
// it; none for a kind whose source may not be read on another connection
// ahead (groups, no source, a source that reads the kind's own table).
std::optional<ConsultaSim> OrigemAdiantavelSim(const DescricaoRegistroSim &descricao, const SimContexto &ctx);

// The folder of the files saved aside when the window has none yet:
// <drive>\QUARVO\SIM\<code>\addPRE\<competence> (the procurement block's), created when missing.
QString PastaAlternativaSimDe(SimContexto &ctx);
