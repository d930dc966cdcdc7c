#include "AtualizaHistoricoTribunalSim.h"

#include "platform/AnsiText.h"
#include "platform/AvisosBanco.h"
#include "platform/ClienteWeb.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "sim/tools/DadosAbertosTribunal.h"

#include <QCoreApplication>
#include <QDir>
#include <vector>

namespace {

const QList<int> LargurasTalao{3, 6, 2, 4, 15, 1, 2, 8, 20, 6, 20, 255, 1, 25, 60, 4, 6, 10, 20, 20, 1};
const QList<int> LargurasAnulacao{3, 6, 2, 4, 15, 1, 2, 8, 20, 20, 6, 1, 20, 255};
// The first field is C2.
const QList<int> LargurasCancelamento{3, 6, 2, 2, 20, 8, 8, 6, 20, 1, 255, 20, 20, 20};

const QString FalhaConexao = QStringLiteral("Não foi possivel conectar ao servidor do TCE");

// A request that failed: the message was shown and the command ends quietly.
struct RequisicaoFalhou {};

struct Unidade {
    QString orgao;
    QString codigo;
    bool individual = false;   // UNDSIMINDIVIDUAL 2: its SIM goes separately
};

std::vector<Unidade> unidades(platform::Database &db)
{
    std::vector<Unidade> lista;
    platform::Query q(db, QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA"));
    q.exec();
    while (q.next())
        lista.push_back({q.text(QStringLiteral("UNDCODORGAO")), q.text(QStringLiteral("UNDCODIGO")),
                         q.integer(QStringLiteral("UNDSIMINDIVIDUAL")) == 2});
    return lista;
}

QString doisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The first field as sent (before it is cut to its width) holds exactly three digits.
bool tresDigitos(const QString &campo)
{
    int digitos = 0;
    for (const QChar c : campo)
        if (c >= u'0' && c <= u'9')
            ++digitos;
    return digitos == 3;
}

QVariant valor(const QString &campo) { return Currency::fromString(campo).toDecimalString(); }

QVariant inteiro(const QString &campo)
{
    bool ok = false;
    const qint64 n = campo.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um número inteiro válido").arg(campo));
    return n;
}

// A date field's yyyymmdd as an integer; an empty field gives null.
QVariant data(const QString &campo)
{
    if (campo.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::LongLong));
    return inteiro(DataSimTribunal(campo));
}

// The rows of one step, converted before any of the step's rows is touched.
using Linhas = std::vector<platform::Params>;

const QString InsereTalao = QStringLiteral(
    "INSERT INTO SIM_TR401 (TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_CODIGO_ORGAO, "
    "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_NUMERO_TALAO, "
    "TR_DATA_TALAO, TR_DATA_REFERENCIA, TR_VALOR, TR_HISTORICO, TR_TIPO_DOC_CREDOR, TR_DOC_CREDOR, TR_NOME_CREDOR, "
    "TR_NUM_BANCO, TR_NUM_AGENCIA, TR_NUM_CONTA, TR_NUM_DOC_CREDITO, TR_DATA_CREDITO, TR_TIPO_DOC_CREDITO, "
    "TR_COMPETENCIA, TPENVIO) VALUES ('401', :C1, :C2, :C3, :C4, :C5A, :C5B, :C6, :C7, :C8, :C9, :C10, :C11, :C12, "
    ":C13, :C14, :C15, :C16, :C17, :C18, :C19, :C20, :C21, :COMP, '')");
const QString InsereAnulacao = QStringLiteral(
    "INSERT INTO SIM_AT402 (AT_TIPO_DOCUMENTO, AT_CODIGO_MUNICIPIO, AT_EXERCICIO, AT_CODIGO_ORGAO, "
    "AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_GRUPO_FONTE, AT_ESPECIFICA_FONTE, "
    "AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, AT_MODALIDADE, "
    "AT_VALOR_ANULADO, AT_HISTORICO, AT_COMPETENCIA, TPENVIO) VALUES ('402', :C1, :C2, :C3, :C4, :C5A, :C5B, :C6, "
    ":C7, :C8, :C9, :C10, :C11, :C12, :C13, :C14, :COMP, 'I')");
const QString InsereCancelamento = QStringLiteral(
    "INSERT INTO SIM_AE606 (AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ORGAO, "
    "AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_NOTA_ANULADA, AE_DATA_REFERENCIA, AE_DATA_ANULACAO, "
    "AE_MODALIDADE, AE_HISTORICO, AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, AE_VALOR_ATUAL, AE_COMPETENCIA) VALUES "
    "('606', :C2, :C3, :C4, :C5, :C6, :C7, :C8, :C9, :C10, :C11, :C12, :C13, :C14, :C15, :COMP)");

QString parametro(const platform::Params &linha, const char *nome)
{
    for (const auto &[chave, valor] : linha)
        if (chave == QLatin1String(nome))
            return valor.toString();
    return {};
}

class Atualizacao {
public:
    Atualizacao(platform::Database &db, platform::ClienteWeb &cliente, const PedidoAtualizacaoTribunalSim &p,
                const std::function<void(const QString &)> &status)
        : m_db(db), m_cliente(cliente), m_p(p), m_status(status),
          m_competencia(doisDigitos(p.mes) + QString::number(p.exercicio)),
          m_exercicio(QString::number(p.exercicio) + QStringLiteral("00")),
          m_host(HostDadosAbertosTribunal()),
          m_pasta(QDir(platform::varneoRoot()).filePath(QStringLiteral("quarvo")))
    {
    }

    // Each step downloads and converts everything first, then changes its
    // tables in one transaction.
    void executa()
    {
        if (m_p.receitas) {
            mostra(QStringLiteral("Importando Talões de Receita API"));
            Linhas taloes;
            for (const Unidade &u : unidades(m_db)) {
                if (u.individual)
                    continue;
                for (int i = m_p.mes; i <= 12; ++i) {
                    mostra(QStringLiteral("Baixando Talões de Receita API TCE MÊS-%1  %2-%3")
                               .arg(doisDigitos(i), u.orgao, u.codigo));
                    leTaloes(taloes, QStringLiteral("codigo_municipio=%1&exercicio_orcamento=%2&data_referencia=%3%4"
                                                    "&codigo_orgao=%5&codigo_unidade=%6")
                                         .arg(m_p.municipio, m_exercicio, QString::number(m_p.exercicio),
                                              doisDigitos(i), u.orgao, u.codigo));
                }
            }
            mostra(QStringLiteral("Inserindo Talões de Receita: AA-AA"));
            leTaloes(taloes, QStringLiteral("codigo_municipio=%1&exercicio_orcamento=%2&codigo_orgao=AA")
                                 .arg(m_p.municipio, m_exercicio));
            const Linhas anuladas = leAnulacoes();
            platform::inTransaction(m_db, [&] {
                apagaDesde(QStringLiteral("SIM_AT402"), QStringLiteral("AT_COMPETENCIA"));
                apagaDesde(QStringLiteral("SIM_TR401"), QStringLiteral("TR_COMPETENCIA"));
                for (const platform::Params &linha : taloes) {
                    mostra(QStringLiteral("Inserindo Talões de Receita: ") + parametro(linha, "C8").left(12));
                    m_db.exec(InsereTalao, linha);
                }
                insereAnulacoes(anuladas);
                apagaIndividuais(QStringLiteral("SIM_AT402"), QStringLiteral("AT"));
                apagaIndividuais(QStringLiteral("SIM_TR401"), QStringLiteral("TR"));
                m_db.exec(QStringLiteral("UPDATE SIM_TR401 SET TPENVIO = 'P'"));
            });
        }
        if (m_p.anulacoes) {
            const Linhas anuladas = leAnulacoes();
            platform::inTransaction(m_db, [&] {
                apagaDesde(QStringLiteral("SIM_AT402"), QStringLiteral("AT_COMPETENCIA"));
                insereAnulacoes(anuladas);
                apagaIndividuais(QStringLiteral("SIM_AT402"), QStringLiteral("AT"));
            });
        }
        if (m_p.cancelamentos) {
            mostra(QStringLiteral("Importando Cancelamento de Empenho"));
            const Linhas cancelados = leCancelamentos();
            platform::inTransaction(m_db, [&] {
                apagaDesde(QStringLiteral("SIM_AE606"), QStringLiteral("AE_COMPETENCIA"));
                for (const platform::Params &linha : cancelados) {
                    mostra(QStringLiteral("Inserindo Anulação da Receita: ") + parametro(linha, "C5"));
                    insereIgnorando(InsereCancelamento, linha);
                }
                apagaIndividuais(QStringLiteral("SIM_AE606"), QStringLiteral("AE"));
            });
        }
        MostraAviso(QStringLiteral("Importação Concliuda"));
    }

private:
    void mostra(const QString &texto)
    {
        if (m_status)
            m_status(texto);
        QCoreApplication::processEvents();
    }

    void apagaDesde(const QString &tabela, const QString &coluna)
    {
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 >= :C").arg(tabela, coluna),
                  {{QStringLiteral("C"), m_competencia}});
    }

    void apagaIndividuais(const QString &tabela, const QString &prefixo)
    {
        for (const Unidade &u : unidades(m_db))
            if (u.individual)
                m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2_CODIGO_ORGAO = :O AND %2_CODIGO_UNIDADE = :U")
                              .arg(tabela, prefixo),
                          {{QStringLiteral("O"), u.orgao}, {QStringLiteral("U"), u.codigo}});
    }

    QByteArray baixa(const QString &recurso, const QString &consulta)
    {
        const platform::RespostaWeb r = m_cliente.get(EnderecoDadosAbertosTribunal(m_host, recurso, consulta));
        if (!r.ok()) {
            MostraAviso(FalhaConexao);
            throw RequisicaoFalhou{};
        }
        return r.corpo;
    }

    // The answer without its first line; an answer without any line is refused.
    static QByteArray semCabecalho(const QByteArray &corpo)
    {
        if (corpo.isEmpty())
            throw VarneoError(QStringLiteral("Resposta do servidor do TCE vazia"));
        const qsizetype fim = corpo.indexOf('\n');
        return fim < 0 ? QByteArray() : corpo.mid(fim + 1);
    }

    // Written whole as the work file (its folder made when missing), read back as lines.
    QStringList salvaELe(const QString &arquivo, const QByteArray &conteudo)
    {
        QDir().mkpath(m_pasta);
        const QString caminho = QDir(m_pasta).filePath(arquivo);
        platform::writeWholeFile(caminho, conteudo);
        QStringList linhas = platform::readAnsiLines(caminho);
        while (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return linhas;
    }

    void leTaloes(Linhas &taloes, const QString &consulta)
    {
        const QStringList linhas =
            salvaELe(QStringLiteral("TR.CSV"), baixa(QStringLiteral("/sim/1_0/taloes_receitas.csv"), consulta));
        for (const QString &linha : linhas) {
            const QStringList c = CamposTribunalSim(linha, LargurasTalao);
            if (!tresDigitos(linha.section(u';', 0, 0)))
                continue;
            taloes.push_back({{QStringLiteral("C1"), c[0]},
                              {QStringLiteral("C2"), c[1]},
                              {QStringLiteral("C3"), c[2]},
                              {QStringLiteral("C4"), c[3].left(2)},
                              {QStringLiteral("C5A"), c[4].left(12)},
                              {QStringLiteral("C5B"), c[4].mid(12, 3)},
                              {QStringLiteral("C6"), c[5]},
                              {QStringLiteral("C7"), c[6].left(2)},
                              {QStringLiteral("C8"), c[7]},
                              {QStringLiteral("C9"), data(c[8])},
                              {QStringLiteral("C10"), c[9]},
                              {QStringLiteral("C11"), valor(c[10])},
                              {QStringLiteral("C12"), c[11]},
                              {QStringLiteral("C13"), c[12]},
                              {QStringLiteral("C14"), c[13]},
                              {QStringLiteral("C15"), c[14]},
                              {QStringLiteral("C16"), c[15]},
                              {QStringLiteral("C17"), c[16]},
                              {QStringLiteral("C18"), c[17]},
                              {QStringLiteral("C19"), c[18]},
                              {QStringLiteral("C20"), data(c[19])},
                              {QStringLiteral("C21"), c[20]},
                              {QStringLiteral("COMP"), CompetenciaDataTribunal(c[8])}});
        }
    }

    Linhas leAnulacoes()
    {
        mostra(QStringLiteral("Importando Anulaçao de Talões de Receita:"));
        const QByteArray corpo = baixa(QStringLiteral("/sim/1_0/anulacoes_taloes_receitas.csv"),
                                       QStringLiteral("codigo_municipio=%1&exercicio_orcamento=%2")
                                           .arg(m_p.municipio, m_exercicio));
        Linhas anuladas;
        for (const QString &linha : salvaELe(QStringLiteral("AT.CSV"), semCabecalho(corpo))) {
            const QStringList c = CamposTribunalSim(linha, LargurasAnulacao);
            if (!tresDigitos(linha.section(u';', 0, 0)))
                continue;
            anuladas.push_back({{QStringLiteral("C1"), c[0]},
                                {QStringLiteral("C2"), c[1]},
                                {QStringLiteral("C3"), c[2]},
                                {QStringLiteral("C4"), c[3].left(2)},
                                {QStringLiteral("C5A"), c[4].left(12)},
                                {QStringLiteral("C5B"), c[4].mid(12, 3)},
                                {QStringLiteral("C6"), c[5]},
                                {QStringLiteral("C7"), c[6].left(2)},
                                {QStringLiteral("C8"), c[7]},
                                {QStringLiteral("C9"), data(c[8])},
                                {QStringLiteral("C10"), data(c[9])},
                                {QStringLiteral("C11"), c[10]},
                                {QStringLiteral("C12"), c[11]},
                                {QStringLiteral("C13"), valor(c[12])},
                                {QStringLiteral("C14"), c[13]},
                                {QStringLiteral("COMP"), CompetenciaDataTribunal(c[8])}});
        }
        return anuladas;
    }

    void insereAnulacoes(const Linhas &anuladas)
    {
        for (const platform::Params &linha : anuladas) {
            mostra(QStringLiteral("Inserindo Anulação da Receita: ") + parametro(linha, "C5A"));
            insereIgnorando(InsereAnulacao, linha);
        }
    }

    Linhas leCancelamentos()
    {
        const QByteArray corpo = baixa(QStringLiteral("/sim/1_0/anulacoes_empenhos.csv"),
                                       QStringLiteral("codigo_municipio=%1&exercicio_orcamento=%2")
                                           .arg(m_p.municipio, m_exercicio));
        Linhas cancelados;
        for (const QString &linha : salvaELe(QStringLiteral("AE.CSV"), semCabecalho(corpo))) {
            // c[0] is C2, c[13] is C15.
            const QStringList c = CamposTribunalSim(linha, LargurasCancelamento);
            const QString referencia = inteiro(c[7]).toString();
            // The reference month YYYYMM as a competence MMYYYY.
            const QString competencia = referencia.mid(4, 2) + referencia.left(4);
            cancelados.push_back({{QStringLiteral("C2"), c[0]},
                                  {QStringLiteral("C3"), inteiro(c[1]).toString()},
                                  {QStringLiteral("C4"), c[2]},
                                  {QStringLiteral("C5"), c[3]},
                                  {QStringLiteral("C6"), data(c[4])},
                                  {QStringLiteral("C7"), c[5]},
                                  {QStringLiteral("C8"), c[6]},
                                  {QStringLiteral("C9"), referencia},
                                  {QStringLiteral("C10"), data(c[8])},
                                  {QStringLiteral("C11"), c[9]},
                                  {QStringLiteral("C12"), c[10]},
                                  {QStringLiteral("C13"), valor(c[11])},
                                  {QStringLiteral("C14"), valor(c[12])},
                                  {QStringLiteral("C15"), valor(c[13])},
                                  {QStringLiteral("COMP"), competencia}});
        }
        return cancelados;
    }

    // A row the table refuses (already present...) is passed over.
    void insereIgnorando(const QString &sql, const platform::Params &params)
    {
        try {
            m_db.exec(sql, params);
        } catch (const DatabaseError &) {
        }
    }

    platform::Database &m_db;
    platform::ClienteWeb &m_cliente;
    const PedidoAtualizacaoTribunalSim &m_p;
    const std::function<void(const QString &)> &m_status;
    const QString m_competencia;
    const QString m_exercicio;
    const QString m_host;
    const QString m_pasta;
};

}

int TempoLimiteTribunalMs()
{
    const platform::IniFile ini(platform::settingsFilePath());
    bool ok = false;
    const int segundos = ini.value(SecaoDadosAbertosTribunal, ChaveTempoLimiteTribunal).trimmed().toInt(&ok);
    return (ok && segundos >= 0 ? segundos : 60) * 1000;
}

QStringList CamposTribunalSim(const QString &linha, const QList<int> &larguras)
{
    const QStringList partes = linha.split(u';');
    QStringList campos;
    for (qsizetype i = 0; i < larguras.size(); ++i)
        campos << partes.value(i).left(larguras[i]);
    return campos;
}

QString DataSimTribunal(const QString &campo) { return campo.mid(0, 4) + campo.mid(5, 2) + campo.mid(8, 2); }

QString CompetenciaDataTribunal(const QString &campo) { return campo.mid(5, 2) + campo.mid(0, 4); }

bool AtualizaHistoricoTribunalSim(platform::Database &db, platform::ClienteWeb &cliente,
                                  const PedidoAtualizacaoTribunalSim &pedido,
                                  const std::function<void(const QString &)> &status)
{
    cliente.tempoLimiteMs = TempoLimiteTribunalMs();
    try {
        Atualizacao(db, cliente, pedido, status).executa();
        return true;
    } catch (const RequisicaoFalhou &) {
        return false;
    }
}
