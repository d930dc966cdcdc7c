#include "AtualizacaoEmpenhosSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/blocks/licitacao/ContratosSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimAntigo.h"
#include "sim/core/SimPreparacao.h"
#include "sim/core/SimRotinas.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>

namespace {

// The refreshed columns of one commitment; the defaults where no rule finds anything.
struct Atualizacao {
    QString cpfGestorContrato, numeroContrato;
    int dataContrato = 0;
    QString tipoOsc, numeroOsc;
    int dataOsc = 0;
    QString numeroLicitacao;
    int dataLicitacao = 0;
    QString tipoProcessoLicitacao = QStringLiteral("F");
    QString tipoDocCredor, numeroDocCredor;
    QString nomeCredor, enderecoCredor, foneCredor, cepCredor, cidadeCredor, ufCredor;
    int dataInicioObra = 0;
    QString tipoObra, seqObra;
};

QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// An empty text is stored empty, not null.
QVariant gravado(const QString &s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

bool naturezaDeFolha(const QString &natureza)
{
    static const QStringList folha{QStringLiteral("319001"), QStringLiteral("319003"), QStringLiteral("319009"),
                                   QStringLiteral("319011"), QStringLiteral("319016")};
    return folha.contains(natureza.left(6));
}

// The look-ups of one send, each row read once per key.
class ConsultasAtualizacao {
public:
    explicit ConsultasAtualizacao(platform::Database &db) : m_db(db) {}

    // The first row of a keyed look-up (empty when there is none).
    const QVariantList &linha(const QString &sql, const QVariant &chave)
    {
        auto &porChave = m_linhas[sql];
        const QString k = texto(chave);
        const auto it = porChave.constFind(k);
        if (it != porChave.constEnd())
            return *it;
        auto q = consulta(sql);
        q.bind(QStringLiteral("K"), chave).exec();
        QVariantList valores;
        if (q.next())
            for (int i = 0; i < q.columnCount(); ++i)
                valores << q.value(i);
        return *porChave.insert(k, valores);
    }

    // CIDADEDESC of the creditor's PESCIDADE, a text holding the city's code
    // (a text that is no code of one to nine digits names none).
    QString cidade(const QVariant &pesCidade)
    {
        const QString codigo = texto(pesCidade).trimmed();
        if (codigo.isEmpty() || codigo.size() > 9
            || !std::all_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return {};
        return texto(
            linha(QStringLiteral("SELECT CIDADEDESC FROM CIDADE WHERE CIDADECOD = :K"), codigo.toLongLong()).value(0));
    }

    platform::Query consulta(const QString &sql)
    {
        auto it = m_consultas.find(sql);
        if (it == m_consultas.end())
            it = m_consultas.emplace(sql, m_db.query(sql)).first;
        return it->second;
    }

private:
    platform::Database &m_db;
    std::map<QString, platform::Query> m_consultas;
    std::map<QString, QHash<QString, QVariantList>> m_linhas;
};

const QString SqlAditivos = QStringLiteral(
    "SELECT FIRST 1 A.ADCADITIVO, A.ADCMODALIDADE, C.CTRCOD, C.CTRNUMERO, C.CTRTIPO FROM ADITIVOCONTRATO A "
    "JOIN CONTRATOS C ON C.CTRCOD = A.ADCCONTRATO WHERE A.ADCCONTRATO = :K ORDER BY A.ADCADITIVO DESC, A.ADCCOD DESC");
const QString SqlContrato = QStringLiteral(
    "SELECT FIRST 1 CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO FROM SIM_CO511 WHERE CO_NUM_CONTRATO = :K");
const QString SqlParceria = QStringLiteral(
    "SELECT FIRST 1 PS_TP_INSTRUMENTO, PS_NUM_INTRUMENTO, PS_DT_INSTRUMENTO FROM SIM_PS537 WHERE PS_NUM_INTRUMENTO = :K");
const QString SqlLicitacao =
    QStringLiteral("SELECT LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE FROM LICITACAO WHERE LICCOD = :K");
const QString SqlProcesso = QStringLiteral("SELECT FIRST 1 LI_DATA_PROCESSO FROM SIM_LI501 WHERE LI_NUMERO = :K");
const QString SqlObra =
    QStringLiteral("SELECT FIRST 1 OS_DATA_INICIO, OS_TIPO FROM SIM_OS901 WHERE OS_NUMERO = :K");

void regraContrato(ConsultasAtualizacao &c, const platform::Query &e, Atualizacao &a)
{
    const qint64 contrato = e.integer(QStringLiteral("EMPCONTRATO"));
    if (contrato <= 0)
        return;
    const QVariantList &aditivo = c.linha(SqlAditivos, contrato);
    if (aditivo.isEmpty())
        return;
    const QString ctrNumero = texto(aditivo.value(3));
    QString procurado = NumeroDocumentoContratoSim(texto(aditivo.value(1)), ctrNumero, texto(aditivo.value(2)),
                                                   texto(aditivo.value(0)), false);
    const QVariantList *co = &c.linha(SqlContrato, procurado);
    if (co->isEmpty()) {
        procurado = ctrNumero;
        co = &c.linha(SqlContrato, procurado);
    }
    if (!co->isEmpty()) {
        a.cpfGestorContrato = texto(co->value(0));
        a.numeroContrato = texto(co->value(1));
        a.dataContrato = co->value(2).toInt();
    }
    if (aditivo.value(4).toInt() > 3) {
        const QVariantList &ps = c.linha(SqlParceria, procurado);
        if (!ps.isEmpty()) {
            a.tipoOsc = texto(ps.value(0));
            a.numeroOsc = texto(ps.value(1));
            a.dataOsc = ps.value(2).toInt();
            a.cpfGestorContrato.clear();
            a.numeroContrato.clear();
            a.dataContrato = 0;
        }
    }
}

void regraLicitacao(ConsultasAtualizacao &c, const platform::Query &e, Atualizacao &a)
{
    const qint64 licitacao = e.integer(QStringLiteral("EMPLICITACAO"));
    if (licitacao <= 0)
        return;
    const QVariantList &l = c.linha(SqlLicitacao, licitacao);
    if (l.isEmpty())
        return;
    a.numeroLicitacao = texto(l.value(0));
    a.dataLicitacao = DataInteiraSim(l.value(1));
    const QVariantList &li = c.linha(SqlProcesso, a.numeroLicitacao);
    if (!li.isEmpty())
        a.dataLicitacao = li.value(0).toInt();
    const QString modalidade = texto(l.value(2));
    if (modalidade == QLatin1String("0"))
        a.tipoProcessoLicitacao = QStringLiteral("D");
    else if (modalidade == QLatin1String("7"))
        a.tipoProcessoLicitacao = QStringLiteral("I");
    else if (modalidade == QLatin1String("8"))
        a.tipoProcessoLicitacao = QStringLiteral("R");
    else if (modalidade == QLatin1String("P"))
        a.tipoProcessoLicitacao = QStringLiteral("P");
    else
        a.tipoProcessoLicitacao = QStringLiteral("N");
}

// A type other than 1, 2 and 6 outside the payroll natures keeps an empty number.
void regraCredor(const SimContexto &ctx, const platform::Query &e, Atualizacao &a)
{
    const QString tipo = e.text(QStringLiteral("PESTIPO"));
    a.tipoDocCredor = tipo;
    if (tipo == QLatin1String("1"))
        a.numeroDocCredor = e.text(QStringLiteral("PESCNPJ"));
    else if (tipo == QLatin1String("2"))
        a.numeroDocCredor = e.text(QStringLiteral("PESCPF"));
    const bool folha = naturezaDeFolha(e.text(QStringLiteral("EMPNATUREZA")));
    if (tipo == QLatin1String("6")) {
        if (folha) {
            a.numeroDocCredor = QStringLiteral("Folha de Pagamento");
        } else {
            a.tipoDocCredor = QStringLiteral("1");
            a.numeroDocCredor = ctx.CnpjEntidadeSim;
        }
    }
    if (folha) {
        a.numeroDocCredor = QStringLiteral("Folha de Pagamento");
        a.tipoDocCredor = QStringLiteral("6");
    }
}

void regraObra(ConsultasAtualizacao &c, const platform::Query &e, Atualizacao &a)
{
    const qint64 obra = e.integer(QStringLiteral("EMPOBRA"));
    if (obra <= 0)
        return;
    const QString numero = QStringLiteral("%1").arg(obra, 4, 10, QLatin1Char('0'));
    const QVariantList &os = c.linha(SqlObra, numero);
    if (os.isEmpty())
        return;
    a.dataInicioObra = os.value(0).toInt();
    a.tipoObra = texto(os.value(1));
    a.seqObra = numero;
}

Atualizacao atualizacaoDe(ConsultasAtualizacao &c, const SimContexto &ctx, const platform::Query &e)
{
    Atualizacao a;
    regraContrato(c, e, a);
    regraLicitacao(c, e, a);
    regraCredor(ctx, e, a);
    const QString nome = RemoveCaracteresInvalidos(e.text(QStringLiteral("PESNOME")));
    a.nomeCredor = nome.size() < 10 ? QStringLiteral("Nome credor - ") + nome : nome;
    const QString cidade = c.cidade(e.value(QStringLiteral("PESCIDADE")));
    const QString cep = e.text(QStringLiteral("PESCEP"));
    const QString uf = e.text(QStringLiteral("PESUF"));
    a.enderecoCredor = RemoveCaracteresInvalidos(e.text(QStringLiteral("PESENDERECO")) + u','
                                                 + e.text(QStringLiteral("PESBAIRRO")) + QStringLiteral(",CEP") + cep
                                                 + u',' + cidade + u',' + uf);
    a.foneCredor = e.text(QStringLiteral("PESTELEFONE")).left(11);
    a.cepCredor = cep.size() < 8 ? ctx.CepEntidadeSim : cep;
    a.cidadeCredor = cidade.left(30);
    a.ufCredor = ValidaUf(uf) == 0 ? QStringLiteral("CE") : uf;
    regraObra(c, e, a);
    return a;
}

const QString SqlAtualiza = QStringLiteral(
    "UPDATE SIM_NE601 SET NE_CPF_GESTOR_CONTRATO = :CPFGESTOR, NE_NUMERO_CONTRATO = :CONTRATO, "
    "NE_DATA_CONTRATO = :DATACONTRATO, NE_TP_OSC = :TPOSC, NE_NUMERO_OSC = :NUMOSC, NE_DT_OSC = :DTOSC, "
    "NE_NUMERO_LICITACAO = :LICITACAO, NE_DATA_LICITACAO = :DATALICITACAO, "
    "NE_TIPO_PROCESSO_LICITACAO = :TIPOPROCESSO, NE_TIPO_DOC_CREDOR = :TIPODOC, NE_NUMERO_DOC_CREDOR = :DOC, "
    "NE_NOME_CREDOR = :NOME, NE_ENDERECO_CREDOR = :ENDERECO, NE_FONE_CREDOR = :FONE, NE_CEP_CREDOR = :CEP, "
    "NE_CIDADE_CREDOR = :CIDADE, NE_UF_CREDOR = :UF, NE_DATA_INICIO_OBRA = :INICIOOBRA, NE_TIPO_OBRA = :TIPOOBRA, "
    "NE_SEQ_OBRA = :SEQOBRA, TPENVIO = :MARCA WHERE NE_EMPENHO = :EMPENHO AND NE_COMPETENCIA = :COMPETENCIA");

// The month's commitments (by EMPDATASIM's month, whatever its year) with their creditor.
const char *const JuncoesAtualizacao =
    "FROM EMPENHO E JOIN PESSOA P ON E.EMPPESSOA = P.PESCOD WHERE EXTRACT(MONTH FROM E.EMPDATASIM) = :MES";

void atualizaMes(ConsultasAtualizacao &c, SimContexto &ctx, int mes)
{
    const platform::Params pMes{{QStringLiteral("MES"), mes}};
    auto contagem = c.consulta(QStringLiteral("SELECT COUNT(*) ") + QString::fromLatin1(JuncoesAtualizacao));
    contagem.bind(pMes).exec();
    const int total = contagem.next() ? contagem.value(0).toInt() : 0;

    auto empenhos = c.consulta(
        QStringLiteral("SELECT E.EMPNUMERO, E.EMPCONTRATO, E.EMPLICITACAO, E.EMPNATUREZA, E.EMPOBRA, P.PESNOME, "
                       "P.PESENDERECO, P.PESBAIRRO, P.PESCIDADE, P.PESUF, P.PESCEP, P.PESTIPO, P.PESCPF, P.PESCNPJ, "
                       "P.PESTELEFONE ")
        + QString::fromLatin1(JuncoesAtualizacao) + QStringLiteral(" ORDER BY E.EMPNUMERO"));
    empenhos.bind(pMes).exec();
    auto atualiza = c.consulta(SqlAtualiza);
    int feitos = 0;
    while (empenhos.next()) {
        ctx.progressoItens(++feitos, total);
        const QString numero = empenhos.text(QStringLiteral("EMPNUMERO"));
        if (ctx.mostraDado)
            ctx.mostraDado(numero);
        const Atualizacao a = atualizacaoDe(c, ctx, empenhos);
        atualiza
            .bind({{QStringLiteral("CPFGESTOR"), gravado(a.cpfGestorContrato)},
                   {QStringLiteral("CONTRATO"), gravado(a.numeroContrato)},
                   {QStringLiteral("DATACONTRATO"), a.dataContrato},
                   {QStringLiteral("TPOSC"), gravado(a.tipoOsc)},
                   {QStringLiteral("NUMOSC"), gravado(a.numeroOsc)},
                   {QStringLiteral("DTOSC"), a.dataOsc},
                   {QStringLiteral("LICITACAO"), gravado(a.numeroLicitacao)},
                   {QStringLiteral("DATALICITACAO"), a.dataLicitacao},
                   {QStringLiteral("TIPOPROCESSO"), gravado(a.tipoProcessoLicitacao)},
                   {QStringLiteral("TIPODOC"), gravado(a.tipoDocCredor)},
                   {QStringLiteral("DOC"), gravado(a.numeroDocCredor)},
                   {QStringLiteral("NOME"), gravado(a.nomeCredor)},
                   {QStringLiteral("ENDERECO"), gravado(a.enderecoCredor)},
                   {QStringLiteral("FONE"), gravado(a.foneCredor)},
                   {QStringLiteral("CEP"), gravado(a.cepCredor)},
                   {QStringLiteral("CIDADE"), gravado(a.cidadeCredor)},
                   {QStringLiteral("UF"), gravado(a.ufCredor)},
                   {QStringLiteral("INICIOOBRA"), a.dataInicioObra},
                   {QStringLiteral("TIPOOBRA"), gravado(a.tipoObra)},
                   {QStringLiteral("SEQOBRA"), gravado(a.seqObra)},
                   {QStringLiteral("MARCA"), MarcaAtualizacaoSim},
                   {QStringLiteral("EMPENHO"), numero},
                   {QStringLiteral("COMPETENCIA"), ctx.Competencia}})
            .exec();
        ctx.eventos();
    }
}

// The month's earlier files of the update folder; one that cannot be deleted is said and left.
void limpaPasta(const SimContexto &ctx)
{
    const QDir pasta(ctx.PastaSaida);
    if (!pasta.exists())
        return;
    const QString anoMes = ctx.anoCompetencia() + ctx.mesCompetencia();
    const struct {
        const char *prefixo;
        const char *extensao;
    } padroes[] = {{"??", ".BAL"}, {"??", ".LCO"}, {"??", ".DCD"}, {"BD", ".BAL"}};
    for (const auto &p : padroes) {
        const QString extensao = QString::fromLatin1(p.extensao);
        const QStringList nomes =
            pasta.entryList({QString::fromLatin1(p.prefixo) + anoMes + extensao}, QDir::Files | QDir::Hidden);
        for (const QString &nome : nomes)
            if (!QFile::remove(pasta.filePath(nome)))
                SimInforma(QStringLiteral("Não consegui excluir ") + ctx.Competencia + extensao + nome);
    }
}

} // namespace

QString PastaAtualizacaoSim(const SimContexto &ctx)
{
    return PastaSaidaSim({ctx.CodigoMunicipio, PalavraTipoEntidadeSim(ctx.TipoEntidadeSim),
                          QString::number(ctx.Exercicio), ctx.OrgaoUnidadeSim, QStringLiteral("atz")});
}

DescricaoRegistroSim DescricaoAtualizacaoEmpenhosSim(const SimContexto &ctx)
{
    // The layout from 2018: the complementary source only from 2020.
    DescricaoRegistroSim escritor = DescricaoEmpenhosNE601(PerfilSim{std::max(ctx.Exercicio, 2018), false});
    escritor.colunaCompetencia = QStringLiteral("NE_COMPETENCIA");
    escritor.leituraAnoMes = false;
    escritor.leituraEnvio = MarcaAtualizacaoSim;
    escritor.leituraPorGoverno = false;
    escritor.condicaoLeitura.clear();
    escritor.parametrosLeitura.clear();
    if (!ctx.OrgaoUnidadeSim.isEmpty()) {
        escritor.condicaoLeitura = QStringLiteral("NE_CODIGO_ORGAO = :ORGAOATZ AND NE_CODIGO_UNIDADE = :UNIDADEATZ");
        escritor.parametrosLeitura = {{QStringLiteral("ORGAOATZ"), ctx.OrgaoUnidadeSim.left(2)},
                                      {QStringLiteral("UNIDADEATZ"), ctx.OrgaoUnidadeSim.mid(2, 2)}};
    }
    DescricaoRegistroSim d = ReescritaSim(escritor);
    d.arquivo = {QStringLiteral("601"), QStringLiteral("NE"), QStringLiteral("DCD"), QStringLiteral("NOTAS DE EMPENHOS"),
                 QStringLiteral("B"), QStringLiteral("23")};
    d.destino = DestinoArquivoSim::Saida;
    d.colunasSomatorio = {QStringLiteral("NE_VALOR_EMPENHO")};
    return d;
}

void Atz2010Click(SimContexto &ctx, platform::Database &db)
{
    const int primeiro = ctx.mesCompetencia().toInt();
    const QString ano = QString::number(ctx.Exercicio);
    ctx.status(QStringLiteral("Notas de Empenhos"));
    platform::Transaction transacao(db);
    try {
        // Only this send's marks: the audit resend's stay.
        db.exec(QStringLiteral("UPDATE SIM_NE601 SET TPENVIO = '' WHERE TPENVIO = :MARCA "
                               "AND SUBSTRING(NE_COMPETENCIA FROM 3 FOR 4) = :ANO"),
                {{QStringLiteral("MARCA"), MarcaAtualizacaoSim}, {QStringLiteral("ANO"), ano}});
        ConsultasAtualizacao consultas(db);
        for (int mes = primeiro; mes <= 12; ++mes) {
            if (ctx.mostraPasso)
                ctx.mostraPasso(QString::number(mes) + QStringLiteral("/12"));
            ctx.Competencia = CompetenciaSim(mes, ctx.Exercicio);
            ctx.PastaSaida = PastaAtualizacaoSim(ctx);
            limpaPasta(ctx);
            if (!QDir().mkpath(ctx.PastaSaida))
                throw FileError(QStringLiteral("Não foi possível criar a pasta ") + ctx.PastaSaida);
            ctx.LinhasArquivoSim.clear();
            ctx.ContadorRegistrosSim = 0;
            atualizaMes(consultas, ctx, mes);
            ExecutaRegistroSim(DescricaoAtualizacaoEmpenhosSim(ctx), ctx, db);
            ctx.etapa(QStringLiteral("Processos Administrativos para aquisição de bens e Serviços"),
                      QStringLiteral("21/57"));
            ctx.avancaPasso(12);
        }
        transacao.commit();
    } catch (...) {
        // The months sent until then keep their files, marks and register rows.
        try {
            transacao.commit();
        } catch (const DatabaseError &) {
        }
        throw;
    }
    SimInforma(QStringLiteral("Atualização do Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + ctx.PastaSaida);
}

void RegistraAtualizacaoEmpenhos(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("Atz2010"), Atz2010Click, JanelaSimAntiga);
}
