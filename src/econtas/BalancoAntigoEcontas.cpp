/*
 * Assembles the annual balance return from rows staged in the REG tables, composing a text line
 * per row and writing the file once at the end. A run checks the three quadrimesters, rebuilds
 * header and responsible persons, then appends the 010, 020 and 100 lines and the trailer to the
 * line list in the context. ContadorSequencial, shared through that context, numbers the lines
 * across the steps. The signatories gathered while the 010 lines are written are looked up again
 * for the entries, so that step has to come before them. Sort orders, the layout of the 100 lines
 * and two switches come from a profile.
 */
#include "BalancoAntigoEcontas.h"

#include "econtas/BalancoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/GeradorEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/ResponsaveisEcontas.h"
#include "econtas/SaldosEcontas.h"
#include "platform/Database.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

using platform::Database;

// The REG000 value under which responsaveis reads the signatory rows.
const QString Balanco = QStringLiteral("999");

// Leading blanks stay, unlike with trimmed(), so " 01 " becomes " 01" and remains a different unit
// from "01".
QString semBrancosFinais(QString texto)
{
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}

// ddmmyyyy as yyyymmdd.
QString aaaammdd(const QString &data) { return data.mid(4, 4) + data.mid(2, 2) + data.left(2); }

// One object serves one run: signatories and warnings start empty. It keeps references to profile,
// context and database, which must outlive it.
class BalancoAntigo {
public:
    BalancoAntigo(const PerfilBalancoAntigoEcontas &perfil, ContextoEcontas &ctx, Database &db)
        : m_perfil(perfil), m_ctx(ctx), m_db(db), m_exercicio(ctx.controles.exercicio)
    {
    }

    void executa()
    {
        m_ctx.TotalRegistros = 1;
        m_ctx.RegistroAtual = 1;
        m_ctx.DataInicial = QDate(m_exercicio, 1, 1);
        m_ctx.DataFinal = QDate(m_exercicio, 12, 31);
        ++m_ctx.ContadorSequencial;
        quadrimestres();
        cabecalho();
        ResponsaveisEcontas(m_ctx, m_db, VarianteResponsaveisEcontas::BalancoAntigo);
        // Whatever the responsible persons' step did to the counter is dropped here. linhas raises
        // it before composing a line, so the first 010 line takes number 2, after the header.
        m_ctx.ContadorSequencial = 1;
        responsaveis();
        fontes();
        lancamentos();
        trailer();
        VerificaCancelamentoEcontas(m_ctx);
        // The lines are gathered in memory and written in one go, so a run that ends in an earlier
        // step has not touched the file.
        GravaArquivoEcontas(m_ctx, ArquivoBalancoEcontas(m_ctx));
    }

private:
    // The event callback, if one is set, runs at every 256th line: a long listing lets events
    // through without paying for it on each line.
    void acrescenta(const QString &linha)
    {
        m_ctx.LinhaAtual = linha;
        m_ctx.LinhasArquivo << linha;
        if (m_ctx.LinhasArquivo.size() % 256 == 0 && m_ctx.processaEventos)
            m_ctx.processaEventos();
    }

    // Without unidades the earlier step text stays: the trailer still shows "4 de 5:".
    void etapa(const QString &texto, const QString &unidades = QString())
    {
        m_ctx.controles.etapa = texto;
        if (!unidades.isEmpty())
            m_ctx.controles.unidades = unidades;
        m_ctx.atualizaTela();
    }

    // Each call adds a fifth, so a counter of 3 shows 60. The counter comes in with the context
    // and is not reset here, hence the cap at 100.
    void proximaEtapa()
    {
        ++m_ctx.ContadorUnidades;
        m_ctx.controles.progressoUnidades = std::min(100, m_ctx.ContadorUnidades * 100 / 5);
        m_ctx.atualizaTela();
    }

    // The first missing quadrimester ends the run.
    void quadrimestres()
    {
        // The periods looked for are 401, 402 and 403. This runs before the first delete, so a
        // missing one leaves the stored header as it was.
        for (const char *q : {"1", "2", "3"}) {
            if (!m_db.exists(QStringLiteral("SELECT * FROM REG100 where reg000 = :REG"),
                             {{QStringLiteral("REG"), QStringLiteral("40") + QLatin1String(q)}}))
                ParaComMensagemEcontas(QStringLiteral("Não Gerado e eCONTAS para o %1º quadrimestre").arg(QLatin1String(q)));
        }
    }

    // The year's header, in place of an earlier one of its declaration.
    void cabecalho()
    {
        etapa(QStringLiteral("Registro Tipo 000:"), QStringLiteral("1 de 5:"));
        // A rectification is kept under 998, other runs under the period's code. The delete, the
        // insert and the select share tipo, so header rows of another type are neither removed nor
        // copied to the file.
        const QString tipo = m_ctx.controles.retificadora ? QStringLiteral("998") : m_ctx.codigoQuadrimestre();
        m_db.exec(QStringLiteral("DELETE FROM REG000 WHERE TIPO_DECLARACAO = :PARAM1"), {{QStringLiteral("PARAM1"), tipo}});
        InsereCabecalhoEcontas(m_ctx, m_db, tipo, VersaoLayoutEcontas(m_exercicio),
                               CabecalhoAntigoEcontas);
        m_ctx.controles.progressoUnidades = std::min(100, m_ctx.RegistroAtual * 100);
        m_ctx.atualizaTela();
        platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG000 WHERE TIPO_DECLARACAO= :PARAM1"));
        q.bind(QStringLiteral("PARAM1"), tipo).exec();
        while (q.next())
            acrescenta(ComporLinha(PerfilLinha000Antigo(), RegistroEcontas::daConsulta(q), {}));
    }

    // Each line of a statement's rows by a profile, numbered on; the rows
    // are handed to guarda first.
    template <typename Guarda>
    void linhas(platform::Query &q, const PerfilLinha &perfil, Guarda &&guarda)
    {
        // The column names are the same for all rows of the statement, so they are read once and
        // passed along.
        const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
        while (q.next()) {
            RegistroEcontas r = RegistroEcontas::daConsulta(q, nomes);
            // r is passed by reference before its line is composed, so guarda may change it;
            // lancamentos puts the CPFs in this way.
            guarda(r);
            ++m_ctx.ContadorSequencial;
            // The running number is given both as line number and as entry number; the profile
            // decides whether the second is used.
            acrescenta(ComporLinha(perfil, r, {m_ctx.ContadorSequencial, m_ctx.ContadorSequencial, m_exercicio}));
        }
    }

    // The 010 lines; their rows are the entries' signatories.
    void responsaveis()
    {
        // The order matters beyond the file: cpf takes the first term that covers a date, so where
        // two terms overlap the row read first wins.
        platform::Query q = m_db.query(
            QStringLiteral("SELECT * FROM REG010 where reg000=:pzero ORDER BY SEQUENCIAL, ORGAO_UNIDADE_GESTORA"));
        q.bind(QStringLiteral("pzero"), Balanco).exec();
        linhas(q, PerfilLinha010(), [this](const RegistroEcontas &r) {
            // Dates are stored turned round, 01022016 as 20160201, so that terms can later be
            // compared as plain text.
            m_assinaturas[chave(r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA")), r.texto(QStringLiteral("IND_TIPO_CARGO")))]
                .push_back({aaaammdd(r.texto(QStringLiteral("DATA_INICIAL"))),
                            aaaammdd(r.texto(QStringLiteral("DATA_FINAL"))), r.texto(QStringLiteral("CPF"))});
        });
        proximaEtapa();
    }

    // The distinct sources of every period.
    void fontes()
    {
        // A source staged for 401 and 403 with equal columns gives one line, with PRIMEIRO 401. A
        // different description makes it a second line. PRIMEIRO is selected so that a profile can
        // sort by it.
        platform::Query q = m_db.query(
            QStringLiteral("SELECT TIPOREGISTRO, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, CODIGO_FONTE, "
                           "DESCRICAO_FONTE, BRANCO2, FINAL, MIN(REG000) AS PRIMEIRO FROM REG020 GROUP BY TIPOREGISTRO, "
                           "BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, CODIGO_FONTE, DESCRICAO_FONTE, BRANCO2, FINAL "
                           "ORDER BY %1")
                .arg(m_perfil.ordemFontes));
        q.exec();
        linhas(q, PerfilLinha020(), [](const RegistroEcontas &) {});
        proximaEtapa();
    }

    // The separator keeps the two parts apart: without it unit "01" with kind "1" and unit "0"
    // with kind "11" would share the key "011". Storing and looking up both go through here.
    static QString chave(const QString &orgao, const QString &cargo)
    {
        return semBrancosFinais(orgao) + QChar(0x1f) + cargo.trimmed();
    }

    // The CPF of an entry's signatory of a kind ("1" officer, "2"
    // accountant): the unit's whose term covers the entry's date, else none.
    QString cpf(const RegistroEcontas &r, const QString &cargo, const QString &aviso)
    {
        const QString orgao = r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA"));
        const auto achadas = m_assinaturas.constFind(chave(orgao, cargo));
        if (achadas != m_assinaturas.constEnd()) {
            const QString data = aaaammdd(r.texto(QStringLiteral("DATA_LANCAMENTO")));
            // Both ends of the term count: with 20160101 to 20160630, an entry of 20160630 matches
            // and one of 20160701 goes on to the next term.
            for (const Assinatura &a : *achadas)
                if (a.inicio <= data && data <= a.fim)
                    return a.cpf;
        }
        // The date is not part of the key, so a unit with many uncovered dates gives a single
        // message per kind.
        if (m_perfil.avisaCpfAusente && !m_avisados.contains(chave(orgao, cargo))) {
            m_avisados.insert(chave(orgao, cargo));
            InformaEcontas(semBrancosFinais(orgao) + QStringLiteral(" 999 ") + aviso);
        }
        return QString();
    }

    void lancamentos()
    {
        etapa(QStringLiteral("Registro Tipo 100:"), QStringLiteral("4 de 5:"));
        // These statements change the staged rows themselves, not just what is written to the
        // file.
        if (m_perfil.preparaLancamentos) {
            m_db.exec(QStringLiteral("UPDATE REG100 SET BRANCO2 = :PARAM1 WHERE BRANCO2 IS NULL"),
                      {{QStringLiteral("PARAM1"), QStringLiteral(" ")}});
            m_db.exec(QStringLiteral("delete from  REG100  WHERE BRANCO2 =:PARAM1 and VELOTESTE=0"),
                      {{QStringLiteral("PARAM1"), QStringLiteral("Orçamento da Despesa")}});
        }
        // The balances carried into the later quadrimesters stay out; an
        // entry without a history is not one of them.
        const QString condicao =
            QStringLiteral("WHERE NOT (REG000 <> :PARAM1 and COALESCE(COD_HISTORICO_PADRAO, '') = :PARAM2)");
        // With these values a 401 row with history 31000 is written and a 402 row with 31000 is
        // left out. A 402 row with a NULL history is written too: without COALESCE the comparison
        // would be unknown and the row lost.
        const platform::Params p{{QStringLiteral("PARAM1"), QStringLiteral("401")},
                                 {QStringLiteral("PARAM2"), QStringLiteral("31000")}};
        // Counted with the same condition and parameters as the select below, so that progress is
        // measured against the rows really read.
        m_ctx.TotalRegistros = m_db.scalar(QStringLiteral("SELECT count(*) FROM REG100 ") + condicao, p).toInt();
        platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG100 %1 ORDER BY %2").arg(condicao, m_perfil.ordemLancamentos));
        q.bind(p).exec();
        const PerfilLinha &perfil = m_perfil.linha100(m_exercicio);
        linhas(q, perfil, [this](RegistroEcontas &r) {
            m_ctx.CpfContadorPadrao = cpf(r, QStringLiteral("2"), QStringLiteral("CPF Não Localizado no arquivo de Contadores REG010"));
            m_ctx.CpfOrdenadorPadrao =
                cpf(r, QStringLiteral("1"), QStringLiteral("CPF Não Localizado no arquivo de Ordenadores REG010"));
            // Both columns are set for every entry, with an empty text when no term covers its
            // date, so the line does not show a CPF stored in the row.
            r.define(QStringLiteral("CPF_ORDENADOR"), m_ctx.CpfOrdenadorPadrao);
            r.define(QStringLiteral("CPF_CONTADOR"), m_ctx.CpfContadorPadrao);
            ++m_ctx.RegistroAtual;
            // executa starts RegistroAtual at 1, not 0. Counting on from there, the last of 50
            // entries gives 51 * 100 / 50 = 102, which the cap brings to 100.
            m_ctx.controles.progressoEtapa = std::min(100, m_ctx.RegistroAtual * 100 / std::max(1, m_ctx.TotalRegistros));
        });
        proximaEtapa();
    }

    void trailer()
    {
        // Raised first, as in linhas: after a last entry numbered 57 the trailer is given 58.
        ++m_ctx.ContadorSequencial;
        etapa(QStringLiteral("Registro Tipo 999:"));
        m_ctx.TotalRegistros = 1;
        for (const QString &linha : TrailerEcontas(m_db, m_ctx.codigoQuadrimestre(), m_ctx.ContadorSequencial))
            acrescenta(linha);
    }

    // inicio and fim are yyyymmdd texts, both inclusive.
    struct Assinatura {
        QString inicio, fim, cpf;
    };

    const PerfilBalancoAntigoEcontas &m_perfil;
    ContextoEcontas &m_ctx;
    Database &m_db;
    const int m_exercicio;
    // The year's signatories by unit and kind, in the order of their numbers.
    QHash<QString, std::vector<Assinatura>> m_assinaturas;
    // Keys from chave that were already reported in this run.
    QSet<QString> m_avisados;
};

}

const PerfilBalancoAntigoEcontas &PerfilNBBalancoEcontas()
{
    static const PerfilBalancoAntigoEcontas p = [] {
        PerfilBalancoAntigoEcontas b;
        b.nome = QStringLiteral("NBBalanco");
        b.ordemFontes = QStringLiteral("ORGAO_UNIDADE_GESTORA, CODIGO_FONTE, DESCRICAO_FONTE");
        b.ordemLancamentos = QStringLiteral("REG000, SEQUENCIAL, UG");
        // The closing form depends on the exercise of the run: 2014 gets Classe132, 2015 gets
        // ClasseLicitacao.
        b.linha100 = [](int exercicio) -> const PerfilLinha & {
            return PerfilLinha100Antigo(exercicio < 2015 ? FechamentoLinha100Antigo::Classe132
                                                         : FechamentoLinha100Antigo::ClasseLicitacao,
                                        NumeroLinhaEcontas::Corrido, NumeroLinhaEcontas::Corrido);
        };
        return b;
    }();
    return p;
}

// The old plan's form: a missing signatory told; no preparation of the
// entries; grouped by label; the entry number as stored; the label at its
// whole width.
const PerfilBalancoAntigoEcontas &PerfilBalancoPlanoAntigoEcontas()
{
    static const PerfilBalancoAntigoEcontas p = [] {
        // Starts as a copy, so a field set in the first profile and not overridden here applies to
        // this one too.
        PerfilBalancoAntigoEcontas b = PerfilNBBalancoEcontas();
        b.nome = QStringLiteral("Balanco");
        b.avisaCpfAusente = true;
        b.preparaLancamentos = false;
        b.ordemFontes = QStringLiteral("PRIMEIRO, ORGAO_UNIDADE_GESTORA, CODIGO_FONTE, DESCRICAO_FONTE");
        b.ordemLancamentos = QStringLiteral("BRANCO2, SEQUENCIAL, UG");
        b.linha100 = [](int) -> const PerfilLinha & {
            return PerfilLinha100Antigo(FechamentoLinha100Antigo::Rotulo142, NumeroLinhaEcontas::Corrido,
                                        NumeroLinhaEcontas::Armazenado);
        };
        return b;
    }();
    return p;
}

void BalancoAntigoEcontas(const PerfilBalancoAntigoEcontas &perfil, ContextoEcontas &ctx, Database &db)
{
    EmTransacaoEcontas(ctx, db, [&] { BalancoAntigo(perfil, ctx, db).executa(); });
}

void RegistraBalancoAntigoEcontas()
{
    // The lambda keeps the profile's address beyond this call, which holds because both profiles
    // are function-local statics.
    for (const PerfilBalancoAntigoEcontas *perfil : {&PerfilNBBalancoEcontas(), &PerfilBalancoPlanoAntigoEcontas()})
        RegistraRotinaEcontas(perfil->nome, [perfil](ContextoEcontas &ctx, Database &db) {
            BalancoAntigoEcontas(*perfil, ctx, db);
        });
}
