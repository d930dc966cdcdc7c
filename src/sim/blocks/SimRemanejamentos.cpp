#include "SimRemanejamentos.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <QDate>

QString ValorRemanejamentoSim(const Currency &valor)
{
    if (valor <= Currency())
        return QStringLiteral("0.00");
    QString centavos = QString::number(valor.cents()).rightJustified(3, u'0');
    centavos.insert(centavos.size() - 2, u'.');
    return centavos;
}

namespace {

// Both kinds: every reallocation line ("W") of a decree of the competence's
// month; the year is not compared.
ConsultaSim linhasDeRemanejamento(const SimContexto &ctx)
{
    return {QStringLiteral("SELECT D.*, N.CRADATADECRETO, N.CRALEI, N.CRANUMERODECRETO "
                           "FROM CREDITOADICIONALDETALHE D "
                           "JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD "
                           "WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO = 'W'"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

int dataInteira(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")).toInt() : 0;
}

// The columns RT and DT share: the record's head, the decree date under its
// own column name, the sequence and the budget line of the appropriation.
ColunasSim colunasComuns(ExecucaoRegistroSim &e, const platform::Query &origem, int sequencia,
                         const QString &p, const QString &colunaData, const QString &codigo)
{
    const SimContexto &ctx = e.contexto();
    ColunasSim c{{p + QStringLiteral("_TIPO_DOCUMENTO"), codigo},
                 {p + QStringLiteral("_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                 {p + QStringLiteral("_EXERCICIO"), ctx.anoCompetencia() + QStringLiteral("00")},
                 {colunaData, dataInteira(origem.value(QStringLiteral("CRADATADECRETO")).toDate())},
                 {p + QStringLiteral("_SEQ_DIA_ABERTURA"), sequencia}};

    auto dotacao = e.banco().query(QStringLiteral("SELECT * FROM DOTACOES WHERE DOTREDUZIDO = :DOT"));
    dotacao.bind(QStringLiteral("DOT"), origem.value(QStringLiteral("CADDOTACAO"))).exec();
    const bool temDotacao = dotacao.next();
    const auto campo = [&](const char *nome) {
        return temDotacao ? dotacao.text(QString::fromLatin1(nome)) : QString();
    };
    c.insert(c.end(), {{p + QStringLiteral("_CODIGO_ORGAO"), campo("DOTCODORGAO")},
                       {p + QStringLiteral("_CODIGO_UNIDADE"), campo("DOTCODUNIDADE")},
                       {p + QStringLiteral("_CODIGO_FUNCAO"), campo("DOTCODFUNCAO")},
                       {p + QStringLiteral("_CODIGO_SUBFUCAO"), campo("DOTCODSUBFUNCAO")},
                       {p + QStringLiteral("_CODIGO_PROGRAMA"), campo("DOTCODPROGRAMA")},
                       {p + QStringLiteral("_CODIGO_PA"), campo("DOTCODTIPO")},
                       {p + QStringLiteral("_NUMERO_PA"), campo("DOTCODPROJETO")},
                       {p + QStringLiteral("_NUMERO_SUBPA"), campo("DOTCODSUBPROJETO")},
                       {p + QStringLiteral("_ELEMENTO"), campo("DOTELEMENTO")},
                       {p + QStringLiteral("_DATA_REFERENCIA"), ctx.anoCompetencia() + ctx.mesCompetencia()}});
    return c;
}

ColunasSim fimDasColunas(const SimContexto &ctx, const platform::Query &origem, const QString &p)
{
    return {{p + QStringLiteral("_VALOR_REMANEJADO"), QVariant::fromValue(origem.money(QStringLiteral("CADVALOR")))},
            {p + QStringLiteral("_COMPETENCIA"), ctx.Competencia}};
}

void linhaComum(const RegistroSim &r, LinhaRegistroSim &linha, const QString &p, const QString &colunaData)
{
    linha.bruto(r.text(p + QStringLiteral("_EXERCICIO")))
        .bruto(r.text(colunaData))
        .bruto(r.text(p + QStringLiteral("_SEQ_DIA_ABERTURA")));
    for (const char *coluna : {"_CODIGO_ORGAO", "_CODIGO_UNIDADE", "_CODIGO_FUNCAO", "_CODIGO_SUBFUCAO",
                               "_CODIGO_PROGRAMA", "_CODIGO_PA", "_NUMERO_PA", "_NUMERO_SUBPA", "_ELEMENTO"})
        linha.texto(r.text(p + QString::fromLatin1(coluna)));
    linha.bruto(r.text(p + QStringLiteral("_DATA_REFERENCIA")));
}

DescricaoRegistroSim descricaoRT703()
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("703"), QStringLiteral("RT"), QStringLiteral("CRD"),
                 QStringLiteral("REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO"), QStringLiteral("B"),
                 QStringLiteral("23")};
    d.titulo = QStringLiteral("Remanejamento, TRansposição e Transferências de Dotações");
    d.passo = QStringLiteral("40/57");
    d.tabela = QStringLiteral("SIM_RT703");
    d.colunaCompetencia = QStringLiteral("RT_COMPETENCIA");
    d.origem = linhasDeRemanejamento;
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &origem, int sequencia) {
        const QString p = QStringLiteral("RT");
        ColunasSim c = colunasComuns(e, origem, sequencia, p, QStringLiteral("TR_DATA_ABERTURA"),
                                     QStringLiteral("703"));
        auto lei = e.banco().query(QStringLiteral("SELECT LEINUMERO, LEIDATA FROM LEIMUNICIPAL WHERE LEICOD = :LEI"));
        lei.bind(QStringLiteral("LEI"), origem.value(QStringLiteral("CRALEI"))).exec();
        const bool temLei = lei.next();
        const QDate dataLei = temLei ? lei.value(QStringLiteral("LEIDATA")).toDate() : QDate();
        c.insert(c.end(), {{QStringLiteral("RT_LEI"), temLei ? lei.text(QStringLiteral("LEINUMERO")) : QString()},
                           {QStringLiteral("RT_TIPO_ALTERACAO"),
                            dataLei.isValid() ? dataLei.toString(QStringLiteral("dd/MM/yyyy")) : QString()}});
        const ColunasSim fim = fimDasColunas(e.contexto(), origem, p);
        c.insert(c.end(), fim.begin(), fim.end());
        return std::optional<ColunasSim>(std::move(c));
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &linha) {
        linhaComum(r, linha, QStringLiteral("RT"), QStringLiteral("TR_DATA_ABERTURA"));
        linha.texto(r.text(QStringLiteral("RT_LEI")))
            .texto(r.text(QStringLiteral("RT_TIPO_ALTERACAO")))
            .bruto(ValorRemanejamentoSim(r.money(QStringLiteral("RT_VALOR_REMANEJADO"))));
    };
    return d;
}

DescricaoRegistroSim descricaoDT704()
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("704"), QStringLiteral("DT"), QStringLiteral("CRD"),
                 QStringLiteral("DESTINO DE REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO"), QStringLiteral("B"),
                 QStringLiteral("23")};
    d.titulo = QStringLiteral("Destino de Remanejamento, TRansposição e Transferências de Dotações");
    d.passo = QStringLiteral("41/57");
    d.tabela = QStringLiteral("SIM_DT704");
    d.colunaCompetencia = QStringLiteral("DT_COMPETENCIA");
    d.origem = linhasDeRemanejamento;
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &origem, int sequencia) {
        const QString p = QStringLiteral("DT");
        ColunasSim c = colunasComuns(e, origem, sequencia, p, QStringLiteral("DR_DATA_ABERTURA"),
                                     QStringLiteral("704"));
        const ColunasSim fim = fimDasColunas(e.contexto(), origem, p);
        c.insert(c.end(), fim.begin(), fim.end());
        return std::optional<ColunasSim>(std::move(c));
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &linha) {
        linhaComum(r, linha, QStringLiteral("DT"), QStringLiteral("DR_DATA_ABERTURA"));
        linha.bruto(ValorRemanejamentoSim(r.money(QStringLiteral("DT_VALOR_REMANEJADO"))));
    };
    return d;
}

}

const DescricaoRegistroSim &RegistroRemanejamentoRT703()
{
    static const DescricaoRegistroSim d = descricaoRT703();
    return d;
}

const DescricaoRegistroSim &RegistroDestinoRemanejamentoDT704()
{
    static const DescricaoRegistroSim d = descricaoDT704();
    return d;
}

void B703Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(RegistroRemanejamentoRT703(), ctx, db);
}

void B704Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(RegistroDestinoRemanejamentoDT704(), ctx, db);
}

void RegistraEscritoresRemanejamento(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("B703"), B703Click);
    registro.registra(QStringLiteral("B704"), B704Click);
}
