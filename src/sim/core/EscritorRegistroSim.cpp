#include "EscritorRegistroSim.h"

#include "platform/AvisosBanco.h"
#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/VariantText.h"
#include "sim/core/AdiantamentoOrigensSim.h"
#include "platform/Text.h"
#include "platform/Dates.h"
#include "sim/core/SimSiafic.h"

#include <QDate>
#include <QLocale>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <algorithm>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSet>

RecusaSim ClassificaRecusaSim(const QString &textoBanco)
{
    if (textoBanco.contains(QStringLiteral("FOREIGN KEY")))
        return RecusaSim::ChaveEstrangeira;
    // A kind's own key index (UNQ_SIM_...) refuses a duplicate in words of its own.
    if (textoBanco.contains(QStringLiteral("PRIMARY"))
        || (textoBanco.contains(QStringLiteral("duplicate value")) && textoBanco.contains(QStringLiteral("\"UNQ_SIM_"))))
        return RecusaSim::ChavePrimaria;
    return RecusaSim::Outra;
}

QString TextoColunaSim(const ColunasSim &colunas, const QString &nome)
{
    for (const auto &c : colunas)
        if (c.first == nome)
            return c.second.toString();
    return {};
}

// --- Staged rows --------------------------------------------------------------

RegistroSim::RegistroSim(const QStringList &colunas, const QHash<QString, int> &posicoes)
    : m_colunas(&colunas), m_posicoes(&posicoes)
{
    m_valores.reserve(std::size_t(colunas.size()));
    for (const QString &c : colunas)
        m_valores.emplace_back(c, QVariant());
}

QVariant RegistroSim::value(const QString &coluna) const
{
    const int p = posicao(coluna);
    if (p < 0)
        throw DescricaoSimInvalida(QStringLiteral("Coluna %1 não gravada pelo tipo").arg(coluna).toStdString());
    return m_valores[std::size_t(p)].second;
}

QString RegistroSim::text(const QString &coluna) const
{
    if (const int p = posicao(coluna); p >= 0) {
        const QVariant &texto = m_valores[std::size_t(p)].second;
        if (texto.typeId() == QMetaType::QString)
            return *static_cast<const QString *>(texto.constData());
    }
    const QVariant v = value(coluna);
    return v.isNull() ? QString() : v.toString();
}

qint64 RegistroSim::integer(const QString &coluna) const
{
    const QVariant v = value(coluna);
    return v.isNull() ? 0 : v.toLongLong();
}

Currency RegistroSim::money(const QString &coluna) const
{
    if (const Currency *m = dinheiro(posicao(coluna)))
        return *m;
    return Currency::fromVariant(value(coluna));
}

void RegistroSim::define(const QString &coluna, const QVariant &valor)
{
    const int p = posicao(coluna);
    if (p < 0)
        throw DescricaoSimInvalida(QStringLiteral("Coluna %1 não gravada pelo tipo").arg(coluna).toStdString());
    m_valores[std::size_t(p)].second = valor;
    esqueceDinheiro(p);
}

void RegistroSim::define(int posicao, QVariant &&texto, const Currency &dinheiro)
{
    m_valores[std::size_t(posicao)].second = std::move(texto);
    defineDinheiro(posicao, dinheiro);
}

void RegistroSim::defineDinheiro(int posicao, const Currency &dinheiro)
{
    if (m_dinheiros.empty())
        m_dinheiros.resize(m_valores.size());
    m_dinheiros[std::size_t(posicao)] = dinheiro;
}

void RegistroSim::posiciona(const platform::Query *origem, int sequencia)
{
    m_origem = origem;
    m_sequencia = sequencia;
}

void RegistroSim::limpa()
{
    for (auto &v : m_valores)
        v.second.clear();
    m_dinheiros.clear();
}

// --- Elements -----------------------------------------------------------------

const char *const SufixosDotacaoSim[9] = {"_CODIGO_ORGAO",    "_CODIGO_UNIDADE",  "_CODIGO_FUNCAO",
                                          "_CODIGO_SUBFUCAO", "_CODIGO_PROGRAMA", "_CODIGO_PA",
                                          "_NUMERO_PA",       "_NUMERO_SUBPA",    "_ELEMENTO"};

namespace elemento {
namespace {
ElementoSim de(const QString &coluna, FonteElementoSim fonte, TipoElementoSim tipo, FormaLinhaSim forma)
{
    ElementoSim e;
    e.coluna = coluna;
    e.fonte = fonte;
    e.tipo = tipo;
    e.forma = forma;
    return e;
}
ElementoSim campoDe(const QString &coluna, const QString &campo, TipoElementoSim tipo, FormaLinhaSim forma)
{
    ElementoSim e = de(coluna, FonteElementoSim::Campo, tipo, forma);
    e.campo = campo;
    return e;
}
ElementoSim regraDe(const QString &coluna, RegraElementoSim regra, TipoElementoSim tipo, FormaLinhaSim forma)
{
    ElementoSim e = de(coluna, FonteElementoSim::Regra, tipo, forma);
    e.regra = std::move(regra);
    return e;
}
} // namespace

ElementoSim texto(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Texto, FormaLinhaSim::Texto);
}
ElementoSim texto(const QString &coluna, RegraElementoSim regra)
{
    return regraDe(coluna, std::move(regra), TipoElementoSim::Texto, FormaLinhaSim::Texto);
}
ElementoSim bruto(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Texto, FormaLinhaSim::Bruto);
}
ElementoSim bruto(const QString &coluna, RegraElementoSim regra)
{
    return regraDe(coluna, std::move(regra), TipoElementoSim::Texto, FormaLinhaSim::Bruto);
}
ElementoSim numero(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Inteiro, FormaLinhaSim::Bruto);
}
ElementoSim numero(const QString &coluna, RegraElementoSim regra)
{
    return regraDe(coluna, std::move(regra), TipoElementoSim::Original, FormaLinhaSim::Bruto);
}
ElementoSim valor(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Dinheiro, FormaLinhaSim::Valor);
}
ElementoSim valor(const QString &coluna, RegraElementoSim regra)
{
    return regraDe(coluna, std::move(regra), TipoElementoSim::Dinheiro, FormaLinhaSim::Valor);
}
ElementoSim data(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Data, FormaLinhaSim::Bruto);
}
ElementoSim fixo(const QString &coluna, const QVariant &valor, FormaLinhaSim forma)
{
    ElementoSim e = de(coluna, FonteElementoSim::Fixo, TipoElementoSim::Original, forma);
    e.fixo = valor;
    return e;
}
ElementoSim exercicio(const QString &coluna)
{
    return de(coluna, FonteElementoSim::Exercicio, TipoElementoSim::Original, FormaLinhaSim::Bruto);
}
ElementoSim anoMes(const QString &coluna)
{
    return de(coluna, FonteElementoSim::AnoMes, TipoElementoSim::Original, FormaLinhaSim::Bruto);
}
ElementoSim sequencia(const QString &coluna, int desvio)
{
    ElementoSim e = de(coluna, FonteElementoSim::Sequencia, TipoElementoSim::Original, FormaLinhaSim::Bruto);
    e.fixo = desvio;
    return e;
}
ElementoSim competencia(const QString &coluna)
{
    return de(coluna, FonteElementoSim::Competencia, TipoElementoSim::Original, FormaLinhaSim::Fora);
}
ElementoSim governo(const QString &coluna)
{
    return de(coluna, FonteElementoSim::Governo, TipoElementoSim::Original, FormaLinhaSim::Fora);
}
ElementoSim envio(const QString &coluna, const QString &tipo)
{
    return fixo(coluna, tipo, FormaLinhaSim::Fora);
}
ElementoSim gravado(ElementoSim e)
{
    e.forma = FormaLinhaSim::Fora;
    return e;
}
ElementoSim linha(FormaLinhaSim forma, RegraElementoSim regra)
{
    return regraDe(QString(), std::move(regra), TipoElementoSim::Original, forma);
}
std::vector<ElementoSim> cabecalho(const QString &prefixo, const QString &codigo)
{
    return {fixo(prefixo + QStringLiteral("_TIPO_DOCUMENTO"), codigo, FormaLinhaSim::Fora),
            de(prefixo + QStringLiteral("_CODIGO_MUNICIPIO"), FonteElementoSim::Municipio, TipoElementoSim::Original,
               FormaLinhaSim::Fora)};
}
std::vector<ElementoSim> dotacao(const QString &prefixo, const QString &campo)
{
    std::vector<ElementoSim> r;
    for (int i = 0; i < 9; ++i) {
        ElementoSim e = de(prefixo + QString::fromLatin1(SufixosDotacaoSim[i]), FonteElementoSim::Dotacao,
                           TipoElementoSim::Original, FormaLinhaSim::Texto);
        e.campo = campo;
        e.posicaoDotacao = i;
        r.push_back(std::move(e));
    }
    return r;
}
ElementoSim grupoFonte(const QString &coluna, const QString &campo)
{
    ElementoSim e = de(coluna, FonteElementoSim::GrupoFonte, TipoElementoSim::Original, FormaLinhaSim::Texto);
    e.campo = campo;
    return e;
}
ElementoSim especificaFonte(const QString &coluna, const QString &campo)
{
    ElementoSim e = de(coluna, FonteElementoSim::EspecificaFonte, TipoElementoSim::Original, FormaLinhaSim::Texto);
    e.campo = campo;
    return e;
}
ElementoSim lido(const QString &coluna, FormaLinhaSim forma)
{
    return de(coluna, FonteElementoSim::Lido, TipoElementoSim::Original, forma);
}

std::vector<ElementoSim> lidos(std::initializer_list<std::pair<const char *, FormaLinhaSim>> colunas)
{
    std::vector<ElementoSim> r;
    r.reserve(colunas.size());
    for (const auto &[coluna, forma] : colunas)
        r.push_back(lido(QString::fromLatin1(coluna), forma));
    return r;
}

void acrescenta(std::vector<ElementoSim> &elementos, std::vector<ElementoSim> mais)
{
    elementos.insert(elementos.end(), std::make_move_iterator(mais.begin()), std::make_move_iterator(mais.end()));
}
} // namespace elemento

QString CompetenciaAteSim(const QString &coluna)
{
    return QStringLiteral("SUBSTRING(%1 FROM 3 FOR 4) = :ANOATE AND SUBSTRING(%1 FROM 1 FOR 2) <= :MESATE").arg(coluna);
}

platform::Params CompetenciaAteParametrosSim(const SimContexto &ctx)
{
    return {{QStringLiteral("ANOATE"), ctx.anoCompetencia()}, {QStringLiteral("MESATE"), ctx.mesCompetencia()}};
}

QString CondicaoUnidadeSim(const SimContexto &ctx, const QString &alias)
{
    if (ctx.PorGoverno)
        return QStringLiteral("%1.UNDSIMINDIVIDUAL = :PGOVUFS").arg(alias);
    return QStringLiteral("(%1.UNDSIMINDIVIDUAL <> 2 OR %1.UNDSIMINDIVIDUAL IS NULL)").arg(alias);
}

bool DespesaSemUnidadesSimIndividualSim(const SimContexto &ctx)
{
    return ctx.PorGoverno || ctx.TipoEntidadeSim == 1;
}

QString CondicaoUnidadeDespesaSim(const SimContexto &ctx, const QString &alias)
{
    return DespesaSemUnidadesSimIndividualSim(ctx) ? CondicaoUnidadeSim(ctx, alias) : QStringLiteral("1 = 1");
}

QString JuncaoUnidadeSim(const SimContexto &ctx, const FiltroUnidadeSim &filtro)
{
    return QStringLiteral(" JOIN UNIDADEORCAMENTARIA UFS ON UFS.UNDCODORGAO = %1 AND UFS.UNDCODIGO = %2 AND ")
               .arg(filtro.orgao, filtro.unidade)
        + CondicaoUnidadeSim(ctx, QStringLiteral("UFS"));
}

namespace {
[[noreturn]] void invalida(const DescricaoRegistroSim &d, const QString &motivo)
{
    throw DescricaoSimInvalida(
        QStringLiteral("Tipo %1 (%2): %3").arg(d.arquivo.codigo, d.tabela, motivo).toStdString());
}
} // namespace

void ValidaDescricaoSim(const DescricaoRegistroSim &d)
{
    if (d.elementos.empty())
        return;
    if (d.registro)
        invalida(d, QStringLiteral("elementos e regra de registro ao mesmo tempo"));
    if (d.tabela.isEmpty())
        invalida(d, QStringLiteral("sem tabela"));
    QSet<QString> colunas;
    for (const ElementoSim &e : d.elementos) {
        if (e.coluna.isEmpty()) {
            if (e.forma == FormaLinhaSim::Fora)
                invalida(d, QStringLiteral("elemento sem coluna e fora da linha"));
            if (!e.regra)
                invalida(d, QStringLiteral("elemento da linha sem coluna nem regra"));
            continue;
        }
        if (colunas.contains(e.coluna))
            invalida(d, QStringLiteral("coluna %1 declarada duas vezes").arg(e.coluna));
        colunas.insert(e.coluna);
        switch (e.fonte) {
        case FonteElementoSim::Campo:
        case FonteElementoSim::Dotacao:
        case FonteElementoSim::GrupoFonte:
        case FonteElementoSim::EspecificaFonte:
            if (e.campo.isEmpty())
                invalida(d, QStringLiteral("coluna %1 sem campo de origem").arg(e.coluna));
            break;
        case FonteElementoSim::Regra:
            if (!e.regra)
                invalida(d, QStringLiteral("coluna %1 sem regra").arg(e.coluna));
            break;
        case FonteElementoSim::Lido:
            if (d.origem)
                invalida(d, QStringLiteral("coluna %1 só lida numa tabela gravada").arg(e.coluna));
            break;
        default:
            break;
        }
    }
    const auto exige = [&](const QString &coluna, const QString &uso) {
        if (!coluna.isEmpty() && !colunas.contains(coluna))
            invalida(d, QStringLiteral("%1 %2 não está nas colunas gravadas").arg(uso, coluna));
    };
    if (d.linha || d.forma == FormaEscritorSim::B)
        exige(d.colunaCompetencia, QStringLiteral("coluna de leitura"));
    if (d.leituraPorGoverno)
        exige(QStringLiteral("GOVERNO"), QStringLiteral("coluna de leitura"));
    if (!d.leituraEnvio.isEmpty())
        exige(QStringLiteral("TPENVIO"), QStringLiteral("coluna de leitura"));
    for (const QString &c : d.chaveIncremental)
        exige(c, QStringLiteral("chave incremental"));
    for (const QString &c : d.chaveEnviada)
        if (c != QLatin1String("GOVERNO"))
            exige(c, QStringLiteral("chave enviada"));
    for (const QString &c : d.colunasSomatorio)
        exige(c, QStringLiteral("coluna do somatório"));
    if (d.acumula) {
        for (const QString &c : d.acumula->chave)
            exige(c, QStringLiteral("chave de acumulação"));
        exige(d.acumula->coluna, QStringLiteral("coluna acumulada"));
        for (const QString &c : d.acumula->outras)
            exige(c, QStringLiteral("coluna acumulada"));
    }
    if (d.linhaConsorcio) {
        exige(d.linhaConsorcio->colunaExercicio, QStringLiteral("exercício do consórcio"));
        for (const QString &c : d.linhaConsorcio->fora)
            exige(c, QStringLiteral("coluna fora da linha do consórcio"));
    }
    if (d.recusas) {
        exige(d.recusas->ocorrencia1, QStringLiteral("ocorrência"));
        exige(d.recusas->ocorrencia2, QStringLiteral("ocorrência"));
    }
    if (d.forma == FormaEscritorSim::A && d.linha)
        invalida(d, QStringLiteral("forma A com linha lida de volta"));
    if (d.forma == FormaEscritorSim::A && d.acumula)
        invalida(d, QStringLiteral("forma A com acumulação"));
}

QString PastaAlternativaSimDe(SimContexto &ctx)
{
    if (ctx.PastaAlternativaSim.isEmpty())
        ctx.PastaAlternativaSim = PastaSaidaSim({ctx.CodigoMunicipio, QStringLiteral("addPRE"), ctx.Competencia});
    if (!QDir().mkpath(ctx.PastaAlternativaSim))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + ctx.PastaAlternativaSim);
    return ctx.PastaAlternativaSim;
}

namespace {
// RDB$FIELD_TYPE of the catalogue.
constexpr int TipoCampoSmallint = 7;
constexpr int TipoCampoInteger = 8;
constexpr int TipoCampoDate = 12;
constexpr int TipoCampoChar = 14;
constexpr int TipoCampoBigint = 16;
constexpr int TipoCampoVarchar = 37;

bool inteiroSim(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return true;
    default:
        return false;
    }
}
} // namespace

QHash<QString, TipoColunaSim> TiposColunasSim(platform::Database &db, const QString &tabela)
{
    auto q = db.query(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0), "
        "COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :TABELA"));
    q.bind(QStringLiteral("TABELA"), tabela.toUpper()).exec();
    QHash<QString, TipoColunaSim> tipos;
    while (q.next())
        tipos.insert(q.value(0).toString(), {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
    return tipos;
}

namespace {
// The value written over the variant's own when it holds one of the same type
// (its storage reused), else the variant made one holding it.
template <typename T>
void escreveSobre(QVariant &destino, T &&valor)
{
    using Tipo = std::decay_t<T>;
    if (destino.typeId() == qMetaTypeId<Tipo>())
        *static_cast<Tipo *>(destino.data()) = std::forward<T>(valor);
    else
        destino = QVariant::fromValue(std::forward<T>(valor));
}
} // namespace

bool ValorLidoDeVoltaSim(const TipoColunaSim &coluna, const QVariant &v, QVariant &lido,
                         std::optional<Currency> &comoDinheiro)
{
    comoDinheiro.reset();
    const int tipo = v.typeId();
    // A null string is bound as NULL as well.
    const QString *const textoGravado = tipo == QMetaType::QString ? static_cast<const QString *>(v.constData()) : nullptr;
    const bool nulo = v.isNull() || (textoGravado && textoGravado->isNull());
    const bool dinheiro = tipo == qMetaTypeId<Currency>();
    switch (coluna.tipo) {
    case TipoCampoChar:
    case TipoCampoVarchar: {
        if (nulo) {
            lido = QVariant(QMetaType(QMetaType::QString));
            return true;
        }
        if (textoGravado) {
            // A CHAR comes back padded to the driver's byte length, not told here.
            if (coluna.tipo == TipoCampoChar || !platform::fitsAnsi(*textoGravado))
                return false;
            escreveSobre(lido, *textoGravado);
            return true;
        }
        QString texto;
        if (qint64 n = 0; platform::plainInteger(v, n))
            texto = QString::number(n);
        else if (inteiroSim(v))
            texto = QString::number(v.toLongLong());
        else if (dinheiro)
            texto = v.value<Currency>().toDecimalString();   // money is bound as its decimal text
        else
            return false;
        // A CHAR comes back padded to the driver's byte length, not told here.
        if (!platform::fitsAnsi(texto) || coluna.tipo == TipoCampoChar)
            return false;
        escreveSobre(lido, std::move(texto));
        return true;
    }
    case TipoCampoSmallint:
    case TipoCampoInteger:
    case TipoCampoBigint: {
        if (coluna.escala == 0) {
            if (nulo) {
                lido = QVariant(QMetaType(coluna.tipo == TipoCampoBigint ? QMetaType::LongLong : QMetaType::Int));
                return true;
            }
            qint64 n = 0;
            if (!platform::plainInteger(v, n)) {
                if (inteiroSim(v)) {
                    n = v.toLongLong();
                } else if (tipo == QMetaType::QString) {
                    bool ok = false;
                    n = v.toString().toLongLong(&ok);
                    if (!ok)
                        return false;
                } else {
                    return false;
                }
            }
            if (coluna.tipo == TipoCampoBigint) {
                escreveSobre(lido, qlonglong(n));
                return true;
            }
            const qint64 limite = coluna.tipo == TipoCampoSmallint ? 32767 : 2147483647;
            if (n > limite || n < -limite - 1)
                return false;
            escreveSobre(lido, int(n));
            return true;
        }
        // A scaled NUMERIC: the database rounds half away from zero to its
        // scale; it is read back as its exact decimal text, without trailing zeros.
        if (nulo) {
            lido = QVariant(QMetaType(QMetaType::QString));
            return true;
        }
        const int casas = -coluna.escala;
        if (casas > 8)
            return false;
        qint64 escalado = 0;
        if (dinheiro) {
            const qint64 unidades = v.value<Currency>().units();
            if (casas >= 4) {
                escalado = unidades;
                for (int i = 4; i < casas; ++i)
                    escalado *= 10;
            } else {
                qint64 divisor = 1;
                for (int i = casas; i < 4; ++i)
                    divisor *= 10;
                escalado = unidades / divisor;
                const qint64 resto = unidades % divisor;
                if ((resto < 0 ? -resto : resto) * 2 >= divisor)
                    escalado += unidades < 0 ? -1 : 1;
            }
        } else if (inteiroSim(v)) {
            qint64 n = 0;
            if (!platform::plainInteger(v, n))
                n = v.toLongLong();
            if (n > 1000000000LL || n < -1000000000LL)
                return false;
            escalado = n;
            for (int i = 0; i < casas; ++i)
                escalado *= 10;
        } else if (tipo == QMetaType::QString && platform::plainDecimalScaled(v.toString(), casas, escalado)) {
            // A plain decimal text, as the layer binds it.
        } else if (tipo == QMetaType::QString || tipo == QMetaType::Double) {
            // The driver binds it through a double, rounded to the scale.
            bool ok = true;
            const double d = tipo == QMetaType::Double ? v.toDouble() : v.toString().toDouble(&ok);
            const double deslocado = d * std::pow(10.0, casas);
            if (!ok || !std::isfinite(deslocado) || std::abs(deslocado) > 1e15)
                return false;
            escalado = qRound64(deslocado);
        } else {
            return false;
        }
        if (casas <= 4) {
            // Within money's range the text read back is exactly this amount.
            qint64 fator = 1;
            for (int i = casas; i < 4; ++i)
                fator *= 10;
            if (escalado < std::numeric_limits<qint64>::max() / 10 / fator
                && escalado > std::numeric_limits<qint64>::min() / 10 / fator)
                comoDinheiro = Currency::fromUnits(escalado * fator);
        }
        escreveSobre(lido, platform::decimalText(escalado, casas));
        return true;
    }
    case TipoCampoDate:
        if (nulo) {
            lido = QVariant(QMetaType(QMetaType::QDate));
            return true;
        }
        if (tipo == QMetaType::QDate && v.toDate().isValid()) {
            lido = v;
            return true;
        }
        return false;
    default:
        return false;
    }
}

ExecucaoRegistroSim::ExecucaoRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx,
                                         platform::Database &db)
    : m_descricao(descricao), m_arquivo(ctx, db, descricao.arquivo), m_totais(descricao.totais.size())
{
    ValidaDescricaoSim(descricao);
    for (const ElementoSim &e : descricao.elementos)
        if (!e.coluna.isEmpty()) {
            m_posicoes.insert(e.coluna, int(m_colunas.size()));
            m_colunas << e.coluna;
        }
    m_posicoesElementos.reserve(descricao.elementos.size());
    for (const ElementoSim &e : descricao.elementos)
        m_posicoesElementos.push_back(e.coluna.isEmpty() ? -1 : m_posicoes.value(e.coluna));
    if (!m_colunas.isEmpty()) {
        m_sqlInsercao = QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                            .arg(descricao.tabela, m_colunas.join(QStringLiteral(", ")),
                                 m_colunas.join(QStringLiteral(", :")));
        if (!descricao.chaveIncremental.isEmpty())
            m_sqlIncremental = sqlExiste(descricao.tabela, descricao.chaveIncremental);
        for (const QString &c : descricao.chaveIncremental)
            m_posicoesIncremental.push_back(m_posicoes.value(c));
        QStringList enviada;
        for (const QString &c : descricao.chaveEnviada)
            if (m_posicoes.contains(c)) {
                enviada << c;
                m_posicoesEnviada.push_back(m_posicoes.value(c));
            }
        if (!enviada.isEmpty())
            m_sqlEnviada = sqlExiste(descricao.tabela, enviada);
    }
}

void ExecucaoRegistroSim::executa()
{
    if (m_descricao.reiniciaPassos)
        contexto().PassoSim = 0;
    if (m_descricao.mostraEtapa)
        contexto().etapa(m_descricao.titulo, m_descricao.passo);
    // One transaction per writer. A stop or an error keeps what was staged
    // until then; a killed process leaves none of the writer's rows.
    const auto corpo = [this] {
        // A statement of the kind's own that changes its table makes the
        // lines built so far stale; what the writer writes is kept apart from
        // what a count made elsewhere can see. Whoever observed the
        // connection before still sees every statement.
        const platform::ChainedObserver observacao(banco(), [this](const QString &sql) {
            if (m_gravandoElementos) {
                m_tabelasEscritas.escreve(m_descricao.tabela);
                return;
            }
            // Only a source that may still be read elsewhere needs them.
            if (!m_origemAberta && contexto().OrigensSim && m_tabelasEscritas.vazia()
                && !m_consultasAntes.contains(sql))
                m_consultasAntes << sql;
            const EscritaSql *escrita = m_memoEscritas.find(sql);
            if (!escrita)
                escrita = &m_memoEscritas.store(sql, {alteraTabelaSim(sql, m_descricao.tabela), tabelaAlteradaSim(sql)});
            if (m_linhasNaGravacao && escrita->alteraTabela)
                abandonaLinhasNaGravacao();
            m_tabelasEscritas.escreve(escrita->tabela);
        });
        m_escalares.clear();
        m_tabelasAntecipadas.clear();
        m_escalaresPedidos = false;
        if (m_descricao.aoIniciar)
            m_descricao.aoIniciar(*this);
        iniciaLinhasNaGravacao();
        if (m_descricao.origem)
            preparaRegistros();
        if (m_descricao.aposOrigem)
            m_descricao.aposOrigem(*this);
        escreveLinhas();
        gravaArquivo();
        contexto().LinhasEscritorSim = linhas();
        if (m_descricao.aoFinal)
            m_descricao.aoFinal(*this);
    };
    // Joining a transaction already open, the writer cannot tell what it wrote.
    m_tabelasEscritas = banco().inTransaction() ? TabelasEscritasSim::quaisquer() : TabelasEscritasSim();
    if (banco().inTransaction()) {
        corpo();
    } else {
        platform::Transaction transacao(banco());
        // Whether the run still holds the competence, seen from the snapshot
        // the writer reads: the mark stays locked until the commit, so a
        // takeover waits for it and nothing is written after one.
        if (contexto().confereMarca)
            contexto().confereMarca(banco());
        try {
            corpo();
        } catch (...) {
            try {
                transacao.commit();
            } catch (const DatabaseError &) {
                // The writer's own failure is the one to report.
            }
            throw;
        }
        // A run that lost the competence to another one keeps nothing of
        // this writer (the transaction rolls back).
        if (contexto().confereMarca)
            contexto().confereMarca(banco());
        transacao.commit();
    }
    if (m_descricao.fimDoPasso)
        m_descricao.fimDoPasso(*this);
    else
        contexto().avancaPasso(m_descricao.divisorPasso);
}

QString ExecucaoRegistroSim::competencia()
{
    return m_descricao.competencia.isEmpty() ? contexto().Competencia : m_descricao.competencia;
}

platform::Query &ExecucaoRegistroSim::consulta(const QString &sql)
{
    if (platform::Query *const *conhecida = m_memoConsultas.find(sql))
        return **conhecida;
    auto &q = m_consultas[sql];
    if (!q)
        q = std::make_unique<platform::Query>(banco(), sql);
    return *m_memoConsultas.store(sql, q.get());
}

QString ExecucaoRegistroSim::sqlExiste(const QString &tabela, const QStringList &colunas)
{
    QStringList condicao;
    for (const QString &c : colunas)
        condicao << c + QStringLiteral(" IS NOT DISTINCT FROM :") + c;
    return QStringLiteral("SELECT FIRST 1 1 FROM ") + tabela + QStringLiteral(" WHERE ")
        + condicao.join(QStringLiteral(" AND "));
}

bool ExecucaoRegistroSim::existe(const QString &tabela, const platform::Params &chave)
{
    QStringList colunas;
    for (const auto &c : chave)
        colunas << c.first;
    auto &q = consulta(sqlExiste(tabela, colunas));
    q.bind(chave).exec();
    return q.next();
}

namespace {
// The values bound, as one text appended to chave: a name and its value (a
// null its own mark) per parameter.
void acrescentaChaveParametros(QString &chave, const platform::Params &parametros)
{
    static constexpr char16_t nulo = 0x01;
    for (const auto &p : parametros) {
        char16_t texto[24];
        QString guardado;
        QStringView valor(&nulo, 1);
        if (!p.second.isNull())
            valor = guardado = platform::lookUpText(p.second, texto);
        // Written in place: the key is built for every look-up.
        const qsizetype inicio = chave.size();
        chave.resize(inicio + p.first.size() + valor.size() + 2);
        QChar *d = chave.data() + inicio;
        *d++ = QChar(0x1F);
        std::copy_n(p.first.constData(), p.first.size(), d);
        d += p.first.size();
        *d++ = u'=';
        std::copy_n(valor.data(), valor.size(), d);
    }
}

// The key of the look-up being made, built in storage kept from call to call
// (one per thread, so that no look-up elsewhere writes over it).
QString &chaveDaProcura()
{
    thread_local QString chave;
    chave.truncate(0);
    return chave;
}

QString chaveParametros(const platform::Params &parametros)
{
    QString chave;
    chave.reserve(qsizetype(parametros.size()) * 24);
    acrescentaChaveParametros(chave, parametros);
    return chave;
}
}

void ExecucaoRegistroSim::antecipaEscalares()
{
    if (m_escalaresPedidos)
        return;
    m_escalaresPedidos = true;
    if (!m_descricao.escalaresAntecipados || !contexto().ContagensSim)
        return;
    for (ConsultaSim &c : m_descricao.escalaresAntecipados(contexto())) {
        auto lido = LeituraAntecipadaSim<QVariant>::soAParte(
            *this, c.sql, [sql = c.sql, parametros = c.parametros](platform::Database &db) {
                return db.scalar(sql, parametros);
            });
        if (lido.pedida())
            m_escalares.insert_or_assign(c.sql + chaveParametros(c.parametros), std::move(lido));
    }
}

std::shared_future<void> ExecucaoRegistroSim::leAParte(const QString &sql,
                                                       std::function<void(platform::Database &)> leitura)
{
    const auto &contagens = contexto().ContagensSim;
    // What the other connection sees: the committed rows, the same as here
    // while this writer has written none of the tables read; a routine or
    // view may read any, a temporary table holds this connection's rows.
    if (!contagens || !contagemVeOGravado(sql))
        return {};
    const auto &lados = contexto().OrigensSim ? contexto().OrigensSim : contagens;
    try {
        const QStringList &rotinas = lados->rotinas();
        if (std::any_of(rotinas.begin(), rotinas.end(),
                        [&](const QString &rotina) { return nomeiaTabelaSim(sql, rotina); }))
            return {};
    } catch (const std::exception &) {
        return {};
    }
    // Reads asked for together run side by side rather than one after another.
    const auto &outra = contexto().LeiturasSim;
    const auto &lado = outra && outra->pendentes() < contagens->pendentes() ? outra : contagens;
    return lado->le(std::move(leitura)).share();
}

int ExecucaoRegistroSim::altera(const QString &sql, const platform::Params &parametros)
{
    const int alteradas = banco().exec(sql, parametros);
    if (alteradas == 0) {
        m_tabelasEscritas.semLinhas(tabelaAlteradaSim(sql));
        if (contexto().OrigensAdiantadasSim)
            contexto().OrigensAdiantadasSim->semLinhas(sql);
    }
    return alteradas;
}

QVariant ExecucaoRegistroSim::escalar(const QString &sql, const platform::Params &parametros)
{
    if (!m_escalares.empty()) {
        QString &chave = chaveDaProcura();
        chave += sql;
        acrescentaChaveParametros(chave, parametros);
        const auto antecipado = m_escalares.find(chave);
        if (antecipado != m_escalares.end() && contagemVeOGravado(sql))
            return antecipado->second.valor();
    }
    return banco().scalar(sql, parametros);
}

const QVariantList &ExecucaoRegistroSim::procura(const QString &sql, const platform::Params &parametros)
{
    auto *const *conhecidas = m_memoProcuras.find(sql);
    auto &linhas = conhecidas ? **conhecidas : *m_memoProcuras.store(sql, &m_procuras[sql]);
    // The key is copied only into a new entry.
    QString &valores = chaveDaProcura();
    acrescentaChaveParametros(valores, parametros);
    auto achado = linhas.find(valores);
    if (achado != linhas.end())
        return achado->second;
    QString chave(valores.constData(), valores.size());
    auto &q = consulta(sql);
    q.bind(parametros).exec();
    QVariantList linha;
    if (q.next()) {
        const int n = q.columnCount();
        linha.reserve(n);
        for (int i = 0; i < n; ++i)
            linha << q.value(i);
    }
    return linhas.emplace(std::move(chave), std::move(linha)).first->second;
}

namespace {
// A keyed look-up's rows: the first column the key (as text), the first row of a key wins.
QHash<QString, QVariantList> tabelaPorChave(platform::Database &db, const QString &sql,
                                            const platform::Params &parametros)
{
    QHash<QString, QVariantList> linhas;
    auto q = db.query(sql);
    q.bind(parametros).exec();
    const int n = q.columnCount();
    while (q.next()) {
        const QVariant k = q.value(0);
        if (k.isNull())
            continue;
        // Sized once: a whole table of rows is kept for the writer.
        QVariantList linha;
        linha.reserve(n - 1);
        for (int i = 1; i < n; ++i)
            linha << q.value(i);
        const QString texto = k.toString();
        if (!linhas.contains(texto))
            linhas.insert(texto, std::move(linha));
    }
    return linhas;
}
} // namespace

void ExecucaoRegistroSim::antecipaProcuraPorChave(const QString &sql, const platform::Params &parametros)
{
    QString chave = sql + chaveParametros(parametros);
    if (m_tabelasAntecipadas.count(chave))
        return;
    auto lida = LeituraAntecipadaSim<QHash<QString, QVariantList>>::soAParte(
        *this, sql, [sql, parametros](platform::Database &db) { return tabelaPorChave(db, sql, parametros); });
    if (lida.pedida())
        m_tabelasAntecipadas.emplace(std::move(chave), std::move(lida));
}

const QVariantList &ExecucaoRegistroSim::procuraPorChave(const QString &sql, const platform::Params &parametros,
                                                          const QVariant &chave)
{
    // Looked up per row: the statement's text is hashed, not copied.
    auto *const *conhecidas = m_memoTabelasPorChave.find(sql);
    auto &porParametros = conhecidas ? **conhecidas : *m_memoTabelasPorChave.store(sql, &m_tabelasPorChave[sql]);
    QString &procurados = chaveDaProcura();
    acrescentaChaveParametros(procurados, parametros);
    auto tabela = porParametros.find(procurados);
    if (tabela == porParametros.end()) {
        QString valores(procurados.constData(), procurados.size());
        std::optional<QHash<QString, QVariantList>> linhas;
        const auto antecipada = m_tabelasAntecipadas.find(sql + valores);
        if (antecipada != m_tabelasAntecipadas.end()) {
            if (contagemVeOGravado(sql))
                linhas = antecipada->second.toma();
            m_tabelasAntecipadas.erase(antecipada);
        }
        if (!linhas)
            linhas = tabelaPorChave(banco(), sql, parametros);
        tabela = porParametros.emplace(std::move(valores), std::move(*linhas)).first;
    }
    static const QVariantList vazia;
    if (chave.isNull())
        return vazia;
    char16_t texto[24];
    const auto linha = tabela->second.constFind(platform::lookUpText(chave, texto));
    return linha == tabela->second.cend() ? vazia : *linha;
}

const QStringList &ExecucaoRegistroSim::dotacao(const QVariant &reduzido)
{
    char16_t texto[24];
    const QString chave = reduzido.isNull() ? QString() : platform::lookUpText(reduzido, texto);
    auto achado = m_dotacoes.find(chave);
    if (achado != m_dotacoes.end())
        return achado->second;
    auto &q = consulta(QStringLiteral("SELECT DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                                      "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO "
                                      "FROM DOTACOES WHERE DOTREDUZIDO = :DOT"));
    q.bind(QStringLiteral("DOT"), reduzido).exec();
    QStringList valores;
    const bool tem = q.next();
    for (int i = 0; i < 9; ++i)
        valores << (tem && !q.isNull(i) ? q.value(i).toString() : QString());
    return m_dotacoes.emplace(QString(chave.constData(), chave.size()), std::move(valores)).first->second;
}

const FonteSim &ExecucaoRegistroSim::fonte(const QString &fonteRecurso)
{
    SimContexto &ctx = contexto();
    auto achado = m_fontes.find(fonteRecurso);
    if (achado == m_fontes.end()) {
        achado = m_fontes.emplace(fonteRecurso, FonteSimDe(ctx, banco(), fonteRecurso)).first;
    } else {
        // The window's state as the look-up would have left it (mostly as the
        // last row's look-up left it already).
        ctx.FonteRecursoAtual = fonteRecurso;
        const FonteSim &f = achado->second;
        QString &codigo = ctx.CodigoFonteAtual;
        if (codigo.size() != f.grupo.size() + f.especificacao.size() || !codigo.startsWith(f.grupo)
            || !codigo.endsWith(f.especificacao))
            codigo = f.grupo + f.especificacao;
    }
    return achado->second;
}

const ExecucaoRegistroSim::Acumulacao &ExecucaoRegistroSim::acumulacao(const ColunasSim &colunas,
                                                                    const QStringList &colunasChave)
{
    const auto mesmas = [&](const Acumulacao &a) {
        if (a.nomes.size() != qsizetype(colunas.size()) || a.chave != colunasChave)
            return false;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            if (!platform::sameStorage(colunas[i].first, a.nomes[qsizetype(i)]) && colunas[i].first != a.nomes[qsizetype(i)])
                return false;
        return true;
    };
    for (const Acumulacao &a : m_acumulacoes)
        if (mesmas(a))
            return a;
    const auto &acumulo = *m_descricao.acumula;
    Acumulacao a;
    a.chave = colunasChave;
    QStringList condicao;
    QStringList atribuicoes;
    std::vector<std::size_t> somas;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        const QString &coluna = colunas[i].first;
        a.nomes << coluna;
        if (colunasChave.contains(coluna)) {
            a.posicoesChave.push_back(i);
            condicao << coluna + QStringLiteral(" IS NOT DISTINCT FROM :") + coluna;
        } else if (coluna == acumulo.coluna || acumulo.outras.contains(coluna)) {
            somas.push_back(i);
            atribuicoes << QStringLiteral("%1 = %1 + :%1").arg(coluna);
        }
    }
    atribuicoes << acumulo.ajustes;
    // The update binds the key, the sums and the other columns its further
    // assignments name.
    a.posicoesAtualizacao = somas;
    if (!acumulo.ajustes.isEmpty()) {
        const QStringList nomes = platform::parameterNames(acumulo.ajustes.join(u','));
        QStringList ligados;
        for (const std::size_t i : a.posicoesChave)
            ligados << colunas[i].first;
        for (const std::size_t i : somas)
            ligados << colunas[i].first;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            if (nomes.contains(colunas[i].first, Qt::CaseInsensitive) && !ligados.contains(colunas[i].first)) {
                a.posicoesAtualizacao.push_back(i);
                ligados << colunas[i].first;
            }
    }
    const QString onde = QStringLiteral(" WHERE ") + condicao.join(QStringLiteral(" AND "));
    a.procura = &consulta(QStringLiteral("SELECT FIRST 1 1 FROM ") + m_descricao.tabela + onde);
    a.atualiza = &consulta(QStringLiteral("UPDATE %1 SET ").arg(m_descricao.tabela) + atribuicoes.join(QStringLiteral(", "))
                           + onde);
    m_acumulacoes.push_back(std::move(a));
    return m_acumulacoes.back();
}

void ExecucaoRegistroSim::grava(const ColunasSim &colunas)
{
    if (!m_gravandoElementos)
        abandonaLinhasNaGravacao();
    const auto &acumulo = m_descricao.acumula;
    const QStringList colunasChave =
        !acumulo ? QStringList() : acumulo->chaveDe ? acumulo->chaveDe(colunas) : acumulo->chave;
    if (acumulo && !colunasChave.isEmpty()) {
        const Acumulacao &a = acumulacao(colunas, colunasChave);
        platform::Params &chave = m_chaveAcumulo;
        chave.clear();
        for (const std::size_t i : a.posicoesChave)
            chave.push_back(colunas[i]);
        a.procura->bind(chave).exec();
        if (a.procura->next()) {
            platform::Params parametros = chave;
            for (const std::size_t i : a.posicoesAtualizacao)
                parametros.push_back(colunas[i]);
            a.atualiza->bind(parametros).exec();
            abandonaLinhasNaGravacao();
            ++m_gravados;
            return;
        }
    }
    // The column table's own row uses its statement built once; a row of
    // other columns (a kind's own staging) gets its own.
    bool daTabela = !m_sqlInsercao.isEmpty() && colunas.size() == std::size_t(m_colunas.size());
    for (std::size_t i = 0; daTabela && i < colunas.size(); ++i)
        daTabela = platform::sameStorage(colunas[i].first, m_colunas[int(i)])
            || colunas[i].first == m_colunas[int(i)];
    platform::Query *insercao = m_insercao;
    if (!daTabela) {
        QStringList nomes;
        for (const auto &coluna : colunas)
            nomes << coluna.first;
        insercao = &consulta(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                                 .arg(m_descricao.tabela, nomes.join(QStringLiteral(", ")),
                                      nomes.join(QStringLiteral(", :"))));
    } else if (!insercao) {
        insercao = m_insercao = &consulta(m_sqlInsercao);
    }
    insercao->bind(colunas).exec();
    ++m_gravados;
}

void ExecucaoRegistroSim::achado(const AchadoSim &a)
{
    m_arquivo.achado(a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2,
                 a.linha.value_or(m_descricao.elementos.empty() ? contexto().LinhaSim : m_contador));
}

void ExecucaoRegistroSim::para(const QString &mensagem)
{
    MostraAviso(mensagem);
    platform::silentAbort();
}

void ExecucaoRegistroSim::recebeTotal()
{
    const qint64 total = m_totalPedido->total();
    if (total == ContagemParalelaSim::Pedido::Pendente)
        return;
    m_totalPedido.reset();
    // A count the other connection could not run (a table this writer made, say) is run here.
    m_total = total >= 0 ? int(total) : banco().scalar(m_contagem.sql, m_contagem.parametros).toInt();
    m_porcento = -1;
}

bool ExecucaoRegistroSim::contagemVeOGravado(const QString &sql) const
{
    return !m_tabelasEscritas.nomeadaPor(sql);
}

void ExecucaoRegistroSim::esperaTotal()
{
    if (!m_totalPedido)
        return;
    m_totalPedido->espera();
    recebeTotal();
    progresso(m_contador);
}

void ExecucaoRegistroSim::progresso(int feitos)
{
    m_contador = feitos;
    SimContexto &ctx = contexto();
    ctx.ContadorRegistrosSim = feitos;
    if (m_totalPedido)
        recebeTotal();
    // The bar keeps its place without a total; it moves only when its percent does.
    if (m_total > 0) {
        const int porcento = feitos * 100 / m_total;
        if (porcento != m_porcento) {
            m_porcento = porcento;
            ctx.progressoItens(feitos, m_total);
        }
    }
    // Pending window messages, at most every few milliseconds.
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    if (agora - m_ultimoEvento >= 25) {
        m_ultimoEvento = agora;
        ctx.eventos();
    }
}

void ExecucaoRegistroSim::preparaRegistros()
{
    if (!m_descricao.grupos) {
        preparaOrigem();
        return;
    }
    // The groups are read whole first: preparing one may write to their tables.
    const ConsultaSim consultaGrupos = m_descricao.grupos(contexto());
    std::vector<QVariantList> grupos;
    {
        auto q = banco().query(consultaGrupos.sql);
        q.bind(consultaGrupos.parametros).exec();
        const int n = q.columnCount();
        while (q.next()) {
            QVariantList linha;
            for (int i = 0; i < n; ++i)
                linha << q.value(i);
            grupos.push_back(std::move(linha));
        }
    }
    for (QVariantList &grupo : grupos) {
        m_grupo = std::move(grupo);
        if (m_descricao.preparaGrupo)
            m_descricao.preparaGrupo(*this);
        preparaOrigem();
    }
    m_grupo.clear();
}

namespace {
// A select's words, symbols and texts with their places and their depth in
// parentheses (a parenthesis at the depth outside it); words in capitals.
struct PalavraSql {
    qsizetype inicio = 0;
    qsizetype fim = 0;
    int nivel = 0;
    bool palavra = false;
    QString texto;
};

// A character of an unquoted name.
bool parteDoNomeSim(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// No value for what the rewrites below do not follow: comments, an unclosed
// text, name or parenthesis. A text is one symbol "'", a quoted name one '"'.
std::optional<std::vector<PalavraSql>> palavrasSql(const QString &sql)
{
    std::vector<PalavraSql> palavras;
    int nivel = 0;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        PalavraSql p;
        p.inicio = i;
        if (parteDoNomeSim(c)) {
            while (i < sql.size() && parteDoNomeSim(sql[i]))
                ++i;
            p.palavra = true;
            p.texto = sql.mid(p.inicio, i - p.inicio).toUpper();
        } else if (c == u'\'') {
            for (++i;; ++i) {
                if (i >= sql.size())
                    return std::nullopt;
                if (sql[i] == u'\'') {
                    if (i + 1 < sql.size() && sql[i + 1] == u'\'') {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            ++i;
            p.texto = QStringLiteral("'");
        } else if (c == u'"') {
            i = sql.indexOf(u'"', i + 1);
            if (i < 0)
                return std::nullopt;
            ++i;
            p.texto = QStringLiteral("\"");
        } else if ((c == u'-' && sql.mid(i, 2) == QLatin1String("--"))
                   || (c == u'/' && sql.mid(i, 2) == QLatin1String("/*"))) {
            return std::nullopt;
        } else {
            ++i;
            p.texto = c;
            if (c == u')' && --nivel < 0)
                return std::nullopt;
        }
        p.fim = i;
        p.nivel = nivel;
        if (c == u'(')
            ++nivel;
        palavras.push_back(std::move(p));
    }
    if (nivel != 0)
        return std::nullopt;
    return palavras;
}

bool ehPalavra(const PalavraSql &p, QLatin1StringView texto) { return p.palavra && p.texto == texto; }
} // namespace

QString SemOrdenacaoFinalSim(const QString &sql)
{
    const auto lidas = palavrasSql(sql);
    if (!lidas)
        return sql;
    const std::vector<PalavraSql> &p = *lidas;
    std::optional<std::size_t> ordem;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        if (p[i].nivel == 0 && ehPalavra(p[i], QLatin1StringView("ORDER")) && ehPalavra(p[i + 1], QLatin1StringView("BY")))
            ordem = i;
    if (!ordem)
        return sql;
    for (std::size_t i = *ordem + 2; i < p.size(); ++i) {
        if (p[i].texto == u':')   // a parameter the count would not bind
            return sql;
        if (!p[i].palavra)
            continue;
        const QString &w = p[i].texto;
        const QString seguinte = i + 1 < p.size() ? p[i + 1].texto : QString();
        if (w == QLatin1String("ROWS") || w == QLatin1String("OFFSET") || w == QLatin1String("FETCH")
            || w == QLatin1String("UNION") || (w == QLatin1String("FOR") && seguinte == QLatin1String("UPDATE"))
            || (w == QLatin1String("WITH") && seguinte == QLatin1String("LOCK")))
            return sql;
    }
    return sql.left(p[*ordem].inicio);
}

QString SemListaSelecaoSim(const QString &sql)
{
    static const QStringList agregados{QStringLiteral("COUNT"), QStringLiteral("SUM"), QStringLiteral("MIN"),
                                       QStringLiteral("MAX"), QStringLiteral("AVG"), QStringLiteral("LIST")};
    static const QStringList depoisRecusados{QStringLiteral("GROUP"), QStringLiteral("HAVING"),
                                             QStringLiteral("UNION"), QStringLiteral("ORDER"),
                                             QStringLiteral("ROWS"), QStringLiteral("OFFSET"),
                                             QStringLiteral("FETCH"), QStringLiteral("WINDOW")};
    static const QStringList escolhem{QStringLiteral("DISTINCT"), QStringLiteral("FIRST"), QStringLiteral("SKIP"),
                                      QStringLiteral("ALL")};
    const auto lidas = palavrasSql(sql);
    if (!lidas || lidas->size() < 2)
        return sql;
    const std::vector<PalavraSql> &p = *lidas;
    if (!ehPalavra(p[0], QLatin1StringView("SELECT")) || (p[1].palavra && escolhem.contains(p[1].texto)))
        return sql;
    std::optional<std::size_t> de;
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (p[i].nivel != 0)
            continue;
        if (!de) {
            // A '(' right after an aggregate's name in the list makes the list count rows itself.
            if (p[i].texto == u'(' && p[i - 1].palavra && agregados.contains(p[i - 1].texto))
                return sql;
            if (ehPalavra(p[i], QLatin1StringView("FROM")))
                de = i;
        } else if (p[i].palavra && depoisRecusados.contains(p[i].texto)) {
            return sql;
        }
    }
    if (!de)
        return sql;
    return sql.left(p[0].fim) + QStringLiteral(" 1 AS UM ") + sql.mid(p[*de].inicio);
}

namespace {
// The first LEFT JOIN of the statement that the count can do without, as the
// range of its text; none when there is none.
std::optional<std::pair<qsizetype, qsizetype>> juncaoDispensavel(const QString &sql,
                                                                 const EstruturaTabelasSim &estrutura)
{
    const auto lidas = palavrasSql(sql);
    if (!lidas || lidas->empty())
        return std::nullopt;
    const std::vector<PalavraSql> &p = *lidas;
    // A quoted name may be any table's or column's: nothing is left out.
    if (!ehPalavra(p[0], QLatin1StringView("SELECT"))
        || std::any_of(p.begin(), p.end(), [](const PalavraSql &w) { return w.texto == u'"'; }))
        return std::nullopt;
    qsizetype de = -1;
    qsizetype ate = qsizetype(p.size());
    static const QStringList fimDaOrigem{QStringLiteral("WHERE"), QStringLiteral("GROUP"), QStringLiteral("HAVING"),
                                        QStringLiteral("ORDER"), QStringLiteral("ROWS"), QStringLiteral("PLAN"),
                                        QStringLiteral("FETCH"), QStringLiteral("OFFSET"), QStringLiteral("WINDOW"),
                                        QStringLiteral("FOR")};
    for (qsizetype i = 0; i < qsizetype(p.size()); ++i) {
        if (p[i].nivel != 0 || !p[i].palavra)
            continue;
        if (p[i].texto == QLatin1String("UNION"))
            return std::nullopt;
        if (de < 0 && p[i].texto == QLatin1String("FROM"))
            de = i;
        else if (de >= 0 && ate == qsizetype(p.size()) && fimDaOrigem.contains(p[i].texto))
            ate = i;
    }
    if (de < 0)
        return std::nullopt;
    // The joins of the FROM: each begins at its first modifier or JOIN, or at a comma.
    static const QStringList modificadores{QStringLiteral("LEFT"),  QStringLiteral("RIGHT"),
                                           QStringLiteral("FULL"),  QStringLiteral("INNER"),
                                           QStringLiteral("CROSS"), QStringLiteral("NATURAL"),
                                           QStringLiteral("OUTER")};
    std::vector<qsizetype> inicios;
    for (qsizetype i = de + 1; i < ate; ++i) {
        if (p[i].nivel != 0)
            continue;
        const bool junta = p[i].palavra && (p[i].texto == QLatin1String("JOIN") || modificadores.contains(p[i].texto));
        if (p[i].texto == QLatin1String(","))
            inicios.push_back(i);
        else if (junta && !(p[i - 1].nivel == 0 && p[i - 1].palavra && modificadores.contains(p[i - 1].texto)))
            inicios.push_back(i);
    }
    for (std::size_t k = 0; k < inicios.size(); ++k) {
        const qsizetype ini = inicios[k];
        const qsizetype fim = k + 1 < inicios.size() ? inicios[k + 1] : ate;
        qsizetype i = ini;
        if (!ehPalavra(p[i], QLatin1StringView("LEFT")))
            continue;
        ++i;
        if (i < fim && ehPalavra(p[i], QLatin1StringView("OUTER")))
            ++i;
        if (i >= fim || !ehPalavra(p[i], QLatin1StringView("JOIN")))
            continue;
        ++i;
        // A table by its plain name; a derived table or a procedure's rows stand.
        if (i >= fim || !p[i].palavra || (i + 1 < fim && (p[i + 1].texto == u'(' || p[i + 1].texto == u'.')))
            continue;
        const QString tabela = p[i].texto;
        QString alias = tabela;
        ++i;
        if (i < fim && ehPalavra(p[i], QLatin1StringView("AS")))
            ++i;
        if (i < fim && p[i].palavra && p[i].texto != QLatin1String("ON"))
            alias = p[i++].texto;
        if (i >= fim || !ehPalavra(p[i], QLatin1StringView("ON")))
            continue;
        ++i;
        // Its condition: AND of terms, no OR among them; the terms alias.column =
        // other.column give the columns it is joined on.
        QStringList colunas;
        bool ou = false;
        for (qsizetype t = i; t < fim;) {
            qsizetype e = t;
            while (e < fim && !(p[e].nivel == 0 && ehPalavra(p[e], QLatin1StringView("AND")))) {
                if (p[e].nivel == 0 && ehPalavra(p[e], QLatin1StringView("OR")))
                    ou = true;
                ++e;
            }
            if (e - t == 7 && p[t].palavra && p[t + 1].texto == u'.' && p[t + 2].palavra && p[t + 3].texto == u'='
                && p[t + 4].palavra && p[t + 5].texto == u'.' && p[t + 6].palavra) {
                if (p[t].texto == alias && p[t + 4].texto != alias)
                    colunas << p[t + 2].texto;
                else if (p[t + 4].texto == alias && p[t].texto != alias)
                    colunas << p[t + 6].texto;
            }
            t = e + 1;
        }
        if (ou || colunas.isEmpty())
            continue;
        // Nothing outside the join names it, by alias or (below, once the
        // catalogue is read) by a column of its own unqualified.
        const auto nomeada = [&](const QStringList &colunasDaTabela) {
            for (qsizetype t = 0; t < qsizetype(p.size()); ++t) {
                if (t == ini) {
                    t = fim - 1;
                    continue;
                }
                if (!p[t].palavra)
                    continue;
                const bool qualifica = t + 1 < qsizetype(p.size()) && p[t + 1].texto == u'.';
                const bool qualificada = t > 0 && (p[t - 1].texto == u'.' || p[t - 1].texto == u':');
                if (qualifica ? p[t].texto == alias : !qualificada && colunasDaTabela.contains(p[t].texto))
                    return true;
            }
            return false;
        };
        if (nomeada({}))
            continue;
        const std::optional<EstruturaTabelaSim> e = estrutura(tabela);
        if (!e || nomeada(e->colunas)
            || std::none_of(e->chavesUnicas.begin(), e->chavesUnicas.end(), [&](const QStringList &chave) {
                   return !chave.isEmpty() && std::all_of(chave.begin(), chave.end(),
                                                          [&](const QString &c) { return colunas.contains(c); });
               }))
            continue;
        return std::pair{p[ini].inicio, fim < qsizetype(p.size()) ? p[fim].inicio : sql.size()};
    }
    return std::nullopt;
}
} // namespace

QString SemJuncoesUnicasSim(const QString &sql, const EstruturaTabelasSim &estrutura)
{
    QString resultado = sql;
    // One at a time: a join left out may leave another that only it named.
    while (const auto juncao = juncaoDispensavel(resultado, estrutura))
        resultado = resultado.left(juncao->first) + resultado.mid(juncao->second);
    return resultado;
}

std::optional<EstruturaTabelaSim> EstruturaTabelaDoBancoSim(platform::Database &db, const QString &tabela)
{
    EstruturaTabelaSim e;
    for (const QString &coluna : TiposColunasSim(db, tabela).keys())
        e.colunas << coluna.toUpper();
    if (e.colunas.isEmpty())
        return std::nullopt;
    auto chaves = db.query(QStringLiteral(
        "SELECT TRIM(I.RDB$INDEX_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
        "WHERE I.RDB$RELATION_NAME = :TABELA AND I.RDB$UNIQUE_FLAG = 1 AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 "
        "AND I.RDB$EXPRESSION_BLR IS NULL ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    chaves.bind(QStringLiteral("TABELA"), tabela).exec();
    QString indice;
    while (chaves.next()) {
        if (e.chavesUnicas.empty() || chaves.value(0).toString() != indice)
            e.chavesUnicas.emplace_back();
        indice = chaves.value(0).toString();
        e.chavesUnicas.back() << chaves.value(1).toString().toUpper();
    }
    return e;
}

namespace {

// The unit filter of a kind that sends some units on their own, read per row
// (the older window's) rather than joined to the source.
bool filtroUnidadePorLinha(const DescricaoRegistroSim &d, const SimContexto &ctx)
{
    return d.filtroUnidade && d.filtroUnidade->porLinha && !ctx.PorGoverno;
}

// The source's (and its count's) unit join and governo of the unit filter.
void filtraOrigem(const DescricaoRegistroSim &d, const SimContexto &ctx, ConsultaSim &origem,
                  ConsultaSim *contagem = nullptr)
{
    if (d.filtroUnidade && !filtroUnidadePorLinha(d, ctx)) {
        for (ConsultaSim *c : {&origem, contagem})
            if (c)
                c->sql = QStringLiteral("SELECT ORIGEM.* FROM (") + c->sql + QStringLiteral(") ORIGEM")
                    + JuncaoUnidadeSim(ctx, {QStringLiteral("ORIGEM.") + d.filtroUnidade->orgao,
                                             QStringLiteral("ORIGEM.") + d.filtroUnidade->unidade});
    }
    if (platform::parameterNames(origem.sql).contains(QStringLiteral("PGOVUFS"), Qt::CaseInsensitive)) {
        origem.parametros.emplace_back(QStringLiteral("PGOVUFS"), ctx.GovernoAtual);
        if (contagem)
            contagem->parametros.emplace_back(QStringLiteral("PGOVUFS"), ctx.GovernoAtual);
    }
}

} // namespace

std::optional<ConsultaSim> OrigemAdiantavelSim(const DescricaoRegistroSim &descricao, const SimContexto &ctx)
{
    if (!descricao.origem || descricao.grupos)
        return std::nullopt;
    ConsultaSim origem = descricao.origem(ctx);
    filtraOrigem(descricao, ctx, origem);
    if (nomeiaTabelaSim(origem.sql, descricao.tabela))
        return std::nullopt;
    return origem;
}

void ExecucaoRegistroSim::preparaOrigem()
{
    ConsultaSim consultaOrigem = m_descricao.origem(contexto());
    const bool filtroPorLinha = filtroUnidadePorLinha(m_descricao, contexto());
    // The count reads the same rows without sorting them and, where the unit
    // filter does not read its columns, without computing them nor joining
    // the tables of one row at most that nothing else names.
    ConsultaSim contagemOrigem{SemOrdenacaoFinalSim(consultaOrigem.sql), consultaOrigem.parametros};
    if (!m_descricao.filtroUnidade || filtroPorLinha) {
        contagemOrigem.sql = SemJuncoesUnicasSim(SemListaSelecaoSim(contagemOrigem.sql), [this](const QString &tabela) {
            auto achada = m_estruturas.find(tabela);
            if (achada == m_estruturas.end())
                achada = m_estruturas.emplace(tabela, EstruturaTabelaDoBancoSim(banco(), tabela)).first;
            return achada->second;
        });
    }
    filtraOrigem(m_descricao, contexto(), consultaOrigem, &contagemOrigem);
    if (m_descricao.totalRegistros) {
        m_total = *m_descricao.totalRegistros;
    } else {
        ConsultaSim contados = m_descricao.contagem ? m_descricao.contagem(contexto()) : contagemOrigem;
        if (!m_descricao.contagem) {
            // The parameters of the list left out are not the count's.
            const QStringList usados = platform::parameterNames(contados.sql);
            std::erase_if(contados.parametros,
                          [&](const auto &p) { return !usados.contains(p.first, Qt::CaseInsensitive); });
        }
        contados.sql = QStringLiteral("SELECT COUNT(*) FROM (") + contados.sql + QStringLiteral(") CONTAGEM");
        if (contexto().ContagensSim && contagemVeOGravado(contados.sql)) {
            // Counted meanwhile; the bar has its total when the count arrives.
            m_total = 0;
            m_totalPedido = contexto().ContagensSim->conta(contados.sql, contados.parametros);
            m_contagem = std::move(contados);
        } else {
            m_total = banco().scalar(contados.sql, contados.parametros).toInt();
        }
    }
    // After the count: the bar's total does not wait for them.
    antecipaEscalares();
    m_porcento = -1;
    const bool aParte = origemAParte(consultaOrigem.sql);
    m_origemAberta = true;
    m_consultasAntes.clear();
    std::shared_ptr<platform::RowFeed> linhas;
    if (aParte) {
        // Read ahead while the writers before this one ran, or now beside it.
        if (contexto().OrigensAdiantadasSim)
            linhas = contexto().OrigensAdiantadasSim->toma(consultaOrigem);
        if (!linhas)
            linhas = contexto().OrigensSim->linhas(consultaOrigem.sql, consultaOrigem.parametros);
    }
    platform::Query origem = aParte ? platform::Query(banco(), linhas) : banco().query(consultaOrigem.sql);
    if (!aParte)
        origem.bind(consultaOrigem.parametros).exec();
    if (!m_descricao.elementos.empty()) {
        RegistroSim registro(m_colunas, m_posicoes);
        int sequencia = 0;
        int aGravar = 0;
        while (origem.next()) {
            ++sequencia;
            if (!m_descricao.contaSoAGravar)
                progresso(m_descricao.contadorInicial + sequencia);
            if (sequencia == 1)
                preparaElementos(origem);
            registro.limpa();
            registro.posiciona(&origem, sequencia);
            preencheElementos(registro);
            if (!m_sqlEnviada.isEmpty() && chaveNaTabela(m_sqlEnviada, m_posicoesEnviada, registro))
                continue;
            // The kind's checks and look-ups see every row; a unit sent on
            // its own (the older window's per-row filter) only keeps it out
            // of the table.
            if (m_descricao.verifica && !m_descricao.verifica(*this, registro))
                continue;
            if (filtroPorLinha && !unidadeEnviada(origem))
                continue;
            if (!m_sqlIncremental.isEmpty() && chaveNaTabela(m_sqlIncremental, m_posicoesIncremental, registro))
                continue;
            if (m_descricao.contaSoAGravar)
                progresso(m_descricao.contadorInicial + ++aGravar);
            if (m_descricao.forma == FormaEscritorSim::A) {
                linhaDe(registro);
                soma(registro);
            }
            gravaElementos(registro);
        }
        esperaTotal();
        return;
    }

    int sequencia = 0;
    while (origem.next()) {
        ++sequencia;
        progresso(m_descricao.contadorInicial + sequencia);
        const std::optional<ColunasSim> colunas = m_descricao.registro(*this, origem, sequencia);
        if (colunas && !colunas->empty()) {
            try {
                grava(*colunas);
            } catch (const DatabaseError &e) {
                if (m_descricao.recusaDetalhada) {
                    if (auto a = m_descricao.recusaDetalhada(*this, origem, *colunas, e.message(), sequencia))
                        achado(*a);
                    continue;
                }
                if (!m_descricao.recusa)
                    throw;
                if (auto a = m_descricao.recusa(ClassificaRecusaSim(e.message()), *colunas, sequencia))
                    achado(*a);
                continue;
            }
            if (m_descricao.gravado)
                m_descricao.gravado(*this, origem, *colunas);
        }
    }
    esperaTotal();
}

bool ExecucaoRegistroSim::chaveNaTabela(const QString &sql, const std::vector<int> &posicoes,
                                        const RegistroSim &registro)
{
    platform::Params &chave = m_chaveProcurada;
    chave.resize(posicoes.size());
    for (std::size_t i = 0; i < posicoes.size(); ++i) {
        const QString &coluna = m_colunas[posicoes[i]];
        if (!platform::sameStorage(chave[i].first, coluna))
            chave[i].first = coluna;
        chave[i].second = registro.value(posicoes[i]);
    }
    auto &q = consulta(sql);
    q.bind(chave).exec();
    return q.next();
}

bool ExecucaoRegistroSim::origemAParte(const QString &sql)
{
    if (!contexto().OrigensSim || m_origemAberta || m_descricao.grupos || !m_tabelasEscritas.vazia()
        || nomeiaTabelaSim(sql, m_descricao.tabela))
        return false;
    try {
        for (const QString &rotina : contexto().OrigensSim->rotinas()) {
            if (nomeiaTabelaSim(sql, rotina))
                return false;
            for (const QString &antes : m_consultasAntes)
                if (nomeiaTabelaSim(antes, rotina))
                    return false;
        }
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

bool ExecucaoRegistroSim::unidadeEnviada(const platform::Query &origem)
{
    if (m_descricao.filtroUnidade->soPrefeitura && !DespesaSemUnidadesSimIndividualSim(contexto()))
        return true;
    const QVariantList &unidade = procura(
        QStringLiteral("SELECT UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAO = :ORGAO AND UNDCODIGO = :UNIDADE"),
        {{QStringLiteral("ORGAO"), origem.value(m_descricao.filtroUnidade->orgao)},
         {QStringLiteral("UNIDADE"), origem.value(m_descricao.filtroUnidade->unidade)}});
    return unidade.isEmpty() || unidade[0].isNull() || unidade[0].toInt() != 2;
}

void ExecucaoRegistroSim::preparaElementos(const platform::Query &origem)
{
    preparaConstantes();
    m_camposOrigem.assign(m_descricao.elementos.size(), -1);
    for (std::size_t i = 0; i < m_descricao.elementos.size(); ++i) {
        const ElementoSim &e = m_descricao.elementos[i];
        if (e.campo.isEmpty() || e.coluna.isEmpty())
            continue;
        m_camposOrigem[i] = origem.indexOf(e.campo);
        if (m_camposOrigem[i] < 0)
            throw DescricaoSimInvalida(QStringLiteral("Tipo %1 (%2): campo %3 da coluna %4 não está na origem")
                                           .arg(m_descricao.arquivo.codigo, m_descricao.tabela, e.campo, e.coluna)
                                           .toStdString());
    }
}

namespace {
// The text without the characters of code 32 or below around it.
QString aparado(const QString &t)
{
    qsizetype inicio = 0;
    qsizetype fim = t.size();
    while (inicio < fim && t.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && t.at(fim - 1).unicode() <= 32)
        --fim;
    return t.mid(inicio, fim - inicio);
}

QString textoDe(const QVariant &v)
{
    // A text is handed over as it is, without the conversion machinery.
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(v.constData());
    return v.isNull() ? QString() : v.toString();
}
} // namespace

QString CentavosSeparadosSim(const Currency &valor)
{
    // The first n-2 characters, ".", and two characters from position n-1
    // (a start before the first counting as the first).
    const QString t = QString::number(valor.cents());
    const qsizetype n = t.size();
    return t.left(std::max<qsizetype>(n - 2, 0)) + u'.' + t.mid(std::max<qsizetype>(n - 2, 0), 2);
}

void AcrescentaValorLinhaSim(LinhaRegistroSim &linha, FormaLinhaSim forma, const QVariant &v)
{
    switch (forma) {
    case FormaLinhaSim::Limpo:
        linha.texto(RemoveCaracteresInvalidos(textoDe(v)));
        break;
    case FormaLinhaSim::TextoAparado:
        linha.texto(aparado(textoDe(v)));
        break;
    case FormaLinhaSim::BrutoAparado:
        linha.bruto(aparado(textoDe(v)));
        break;
    case FormaLinhaSim::TextoComplemento:
        linha.texto(textoDe(v) + QStringLiteral("000"));
        break;
    case FormaLinhaSim::Centavos:
        linha.bruto(CentavosSeparadosSim(Currency::fromVariant(v)));
        break;
    case FormaLinhaSim::CentavosPositivos: {
        const Currency valor = Currency::fromVariant(v);
        linha.bruto(valor > Currency() ? CentavosSeparadosSim(valor) : QStringLiteral("0.00"));
        break;
    }
    case FormaLinhaSim::Texto:
    case FormaLinhaSim::Bruto: {
        const bool aspas = forma == FormaLinhaSim::Texto;
        char16_t buffer[24];
        QStringView direto;
        if (v.typeId() == QMetaType::QString) {
            const QString &texto = *static_cast<const QString *>(v.constData());
            aspas ? linha.texto(texto) : linha.bruto(texto);
        } else if (!aspas && v.typeId() == qMetaTypeId<Currency>()) {
            linha.valor(v.value<Currency>());
        } else if (platform::plainText(v, buffer, direto)) {
            // A number or date written without building its text.
            aspas ? linha.texto(direto) : linha.bruto(direto);
        } else {
            aspas ? linha.texto(textoDe(v)) : linha.bruto(textoDe(v));
        }
        break;
    }
    case FormaLinhaSim::Valor:
        linha.valor(Currency::fromVariant(v));
        break;
    case FormaLinhaSim::Fora:
        break;
    }
}

int DataInteiraSim(const QVariant &data)
{
    if (data.isNull())
        return 0;
    if (data.typeId() == QMetaType::QString)
        return DataParaInteiro(data.toString());
    const QDate d = data.typeId() == QMetaType::QDate ? *static_cast<const QDate *>(data.constData()) : data.toDate();
    if (!d.isValid())
        return 0;
    // yyyyMMdd as a number; the database's dates have years 1 to 9999.
    int ano = 0;
    int mes = 0;
    int dia = 0;
    d.getDate(&ano, &mes, &dia);
    return ano * 10000 + mes * 100 + dia;
}

namespace {
// The value made the element's type, in place.
void converte(QVariant &v, TipoElementoSim tipo)
{
    switch (tipo) {
    case TipoElementoSim::Texto:
        if (v.typeId() == QMetaType::QString && !v.isNull())
            return;   // the text itself, shared
        v = v.isNull() ? QString() : v.toString();
        return;
    case TipoElementoSim::Inteiro:
        if (qint64 n = 0; platform::plainInteger(v, n)) {
            if (v.typeId() != QMetaType::LongLong || v.isNull())
                v = n;   // a null one holds 0
            return;
        }
        v = v.isNull() ? qint64(0) : v.toLongLong();
        return;
    case TipoElementoSim::Dinheiro:
        v = QVariant::fromValue(Currency::fromVariant(v));
        return;
    case TipoElementoSim::Data:
        v = DataInteiraSim(v);
        return;
    case TipoElementoSim::Original:
        return;
    }
}

QVariant convertido(QVariant v, TipoElementoSim tipo)
{
    converte(v, tipo);
    return v;
}
} // namespace

void ExecucaoRegistroSim::preparaConstantes()
{
    // What does not change from row to row, converted once per source.
    SimContexto &ctx = contexto();
    m_constantesElementos.assign(m_descricao.elementos.size(), QVariant());
    for (std::size_t i = 0; i < m_descricao.elementos.size(); ++i) {
        const ElementoSim &e = m_descricao.elementos[i];
        if (e.coluna.isEmpty())
            continue;
        QVariant &c = m_constantesElementos[i];
        switch (e.fonte) {
        case FonteElementoSim::Fixo:
            c = convertido(e.fixo, e.tipo);
            break;
        case FonteElementoSim::Municipio:
            c = convertido(ctx.CodigoMunicipio, e.tipo);
            break;
        case FonteElementoSim::Exercicio:
            c = convertido(ctx.anoCompetencia() + QStringLiteral("00"), e.tipo);
            break;
        case FonteElementoSim::AnoMes:
            c = convertido(ctx.anoCompetencia() + ctx.mesCompetencia(), e.tipo);
            break;
        case FonteElementoSim::Competencia:
            c = convertido(competencia(), e.tipo);
            break;
        case FonteElementoSim::Governo:
            c = convertido(ctx.GovernoAtual, e.tipo);
            break;
        case FonteElementoSim::Sequencia:
            c = e.fixo.toInt();   // the offset
            break;
        default:
            break;
        }
    }
}

void ExecucaoRegistroSim::preencheElementos(RegistroSim &registro)
{
    // Each value is made in its column's place, without a variant in between.
    const platform::Query &origem = *registro.origem();
    for (std::size_t i = 0; i < m_descricao.elementos.size(); ++i) {
        const ElementoSim &e = m_descricao.elementos[i];
        if (e.coluna.isEmpty())
            continue;
        const int posicao = m_posicoesElementos[i];
        switch (e.fonte) {
        case FonteElementoSim::Campo:
            if (e.tipo == TipoElementoSim::Dinheiro) {
                // Money straight from the row's scaled integer, not through its text.
                registro.lugar(posicao) = QVariant::fromValue(origem.money(m_camposOrigem[i]));
                continue;
            }
            registro.lugar(posicao) = origem.value(m_camposOrigem[i]);
            break;
        case FonteElementoSim::Fixo:
        case FonteElementoSim::Municipio:
        case FonteElementoSim::Exercicio:
        case FonteElementoSim::AnoMes:
        case FonteElementoSim::Competencia:
        case FonteElementoSim::Governo:
            registro.lugar(posicao) = m_constantesElementos[i];
            continue;
        case FonteElementoSim::Regra:
            // The rule may read the row: its value goes in once it is made.
            registro.define(posicao, e.regra(*this, registro));
            break;
        case FonteElementoSim::Sequencia:
            registro.lugar(posicao) = registro.sequencia() + *static_cast<const int *>(m_constantesElementos[i].constData());
            break;
        case FonteElementoSim::Dotacao:
            registro.lugar(posicao) = dotacao(origem.value(m_camposOrigem[i]))[e.posicaoDotacao];
            break;
        case FonteElementoSim::Lido:
            registro.lugar(posicao).clear();
            break;
        case FonteElementoSim::GrupoFonte:
        case FonteElementoSim::EspecificaFonte: {
            const QVariant codigo = origem.value(m_camposOrigem[i]);
            const FonteSim &f = fonte(codigo.isNull() ? QString() : codigo.toString());
            registro.lugar(posicao) = e.fonte == FonteElementoSim::GrupoFonte ? f.grupo : f.especificacao;
            break;
        }
        }
        converte(registro.lugar(posicao), e.tipo);
    }
}

void ExecucaoRegistroSim::gravaElementos(RegistroSim &registro)
{
    // The row is bound as it stands: its values are kept as the insert's columns.
    const ColunasSim &colunas = registro.comoColunas();
    try {
        const QScopedValueRollback elementos(m_gravandoElementos, true);
        grava(colunas);
    } catch (const DatabaseError &e) {
        if (!recusado(registro, colunas, e.message()))
            throw;
        return;
    }
    if (m_descricao.gravado)
        m_descricao.gravado(*this, *registro.origem(), colunas);
    if (m_linhasNaGravacao)
        linhaGravada(colunas);
}

bool ExecucaoRegistroSim::recusado(const RegistroSim &registro, const ColunasSim &colunas, const QString &textoBanco)
{
    const int sequencia = registro.sequencia();
    if (m_descricao.recusaDetalhada) {
        if (auto a = m_descricao.recusaDetalhada(*this, *registro.origem(), colunas, textoBanco, sequencia))
            achado(*a);
        return true;
    }
    if (m_descricao.recusa) {
        if (auto a = m_descricao.recusa(ClassificaRecusaSim(textoBanco), colunas, sequencia))
            achado(*a);
        return true;
    }
    if (!m_descricao.recusas)
        return false;
    const RecusasSim &r = *m_descricao.recusas;
    QString texto;
    switch (ClassificaRecusaSim(textoBanco)) {
    case RecusaSim::ChaveEstrangeira:
        if (r.estrangeira) {
            if (*r.estrangeira == TratamentoRecusaSim::Ignora)
                return true;
            texto = r.textoEstrangeira.isEmpty() ? textoBanco : r.textoEstrangeira;
            break;
        }
        texto = r.textoOutra.isEmpty() ? textoBanco : r.textoOutra;
        break;
    case RecusaSim::ChavePrimaria:
        if (r.primaria == TratamentoRecusaSim::Ignora)
            return true;
        texto = r.textoPrimaria.isEmpty() ? textoBanco : r.textoPrimaria;
        break;
    case RecusaSim::Outra:
        texto = r.textoOutra.isEmpty() ? textoBanco : r.textoOutra;
        break;
    }
    const auto ocorrencia = [&](const QString &coluna) { return coluna.isEmpty() ? QString() : registro.text(coluna); };
    const bool primaria = ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria;
    achado({primaria && !r.ocorrenciaPrimaria.isEmpty() ? r.ocorrenciaPrimaria : r.ocorrencia3, r.tabela, r.relacao, r.campo, texto, ocorrencia(r.ocorrencia1), ocorrencia(r.ocorrencia2),
            m_contador});
    return true;
}

QString ExecucaoRegistroSim::chaveLeitura()
{
    return m_descricao.leituraAnoMes ? competencia().mid(2, 4) + competencia().left(2) : competencia();
}

ConsultaSim ConsultaLeituraSim(const DescricaoRegistroSim &d, const SimContexto &ctx, const QString &colunas)
{
    QStringList condicoes;
    platform::Params parametros;
    if (!d.leituraTodas) {
        condicoes << d.colunaCompetencia + QStringLiteral(" = :COMPETENCIA");
        const QString competencia = d.competencia.isEmpty() ? ctx.Competencia : d.competencia;
        parametros.emplace_back(QStringLiteral("COMPETENCIA"),
                                d.leituraAnoMes ? competencia.mid(2, 4) + competencia.left(2) : competencia);
    }
    if (d.leituraPorGoverno && ctx.PorGoverno) {
        condicoes << (d.leituraSemGoverno ? QStringLiteral("(GOVERNO = :GOVERNO OR GOVERNO IS NULL)")
                                          : QStringLiteral("GOVERNO = :GOVERNO"));
        parametros.emplace_back(QStringLiteral("GOVERNO"), ctx.GovernoAtual);
    }
    if (!d.leituraEnvio.isEmpty()) {
        condicoes << QStringLiteral("TPENVIO = :ENVIO");
        parametros.emplace_back(QStringLiteral("ENVIO"), d.leituraEnvio);
    }
    if (!d.condicaoLeitura.isEmpty()) {
        condicoes << u'(' + d.condicaoLeitura + u')';
        parametros.insert(parametros.end(), d.parametrosLeitura.begin(), d.parametrosLeitura.end());
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(colunas, d.tabela);
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    return {sql, parametros};
}

ConsultaSim ExecucaoRegistroSim::consultaLeitura(const QString &colunas)
{
    return ConsultaLeituraSim(m_descricao, contexto(), colunas);
}

void ExecucaoRegistroSim::escreveLinhas()
{
    const bool porElementos = !m_descricao.elementos.empty();
    if (m_descricao.forma == FormaEscritorSim::A || (!m_descricao.linha && !porElementos))
        return;
    if (m_linhasNaGravacao) {
        m_linhasNaGravacao = false;
        m_arquivo.gravaRetidos();
        // The counter where the read-back would have left it.
        if (m_lidos > 0) {
            m_contador = m_descricao.contadorLeitura + m_lidos;
            contexto().ContadorRegistrosSim = m_contador;
        }
        if (qEnvironmentVariableIsSet("VARNEO_CONFERE_LINHAS"))
            confereLinhasNaGravacao();
        return;
    }
    ConsultaSim leitura =
        consultaLeitura(porElementos ? m_colunas.join(QStringLiteral(", ")) : QStringLiteral("*"));
    // A table that numbers its rows as they are staged is read back in that
    // order: a rerun's rows take the places its clearing freed.
    if (banco().columnExists(m_descricao.tabela, ColunaOrdemGravacaoSim))
        leitura.sql += QStringLiteral(" ORDER BY ") + ColunaOrdemGravacaoSim;
    auto registros = banco().query(leitura.sql);
    registros.bind(leitura.parametros).exec();
    QStringList nomes = m_colunas;
    QHash<QString, int> posicoes = m_posicoes;
    if (!porElementos) {
        const QSqlRecord r = registros.record();
        nomes.clear();
        posicoes.clear();
        for (int i = 0; i < r.count(); ++i) {
            const QString nome = r.fieldName(i).toUpper();
            if (!posicoes.contains(nome))
                posicoes.insert(nome, i);
            nomes << nome;
        }
    }
    leLinhas(registros, nomes, posicoes);
}

void ExecucaoRegistroSim::leLinhas(platform::Query &registros, const QStringList &nomes,
                                   const QHash<QString, int> &posicoes)
{
    RegistroSim registro(nomes, posicoes);
    m_porcento = -1;
    int lidos = 0;
    while (registros.next()) {
        ++lidos;
        progresso(m_descricao.contadorLeitura + lidos);
        for (int i = 0; i < nomes.size(); ++i)
            registro.define(i, registros.value(i));
        registro.posiciona(nullptr, lidos);
        linhaDe(registro);
        soma(registro);
    }
}

std::optional<QString> MarcaTabelaSim(SimContexto &ctx, platform::Database &db, const QString &tabela)
{
    if (!db.inTransaction() || ctx.TransacaoMarcaSim == db.transactionsBegun())
        return std::nullopt;
    ctx.TransacaoMarcaSim = db.transactionsBegun();
    try {
        auto q = db.query(QStringLiteral(
            "SELECT T.MON$STAT_GROUP, R.MON$RECORD_INSERTS, R.MON$RECORD_UPDATES, R.MON$RECORD_DELETES, "
            "R.MON$RECORD_BACKOUTS FROM MON$TABLE_STATS T JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = "
            "T.MON$RECORD_STAT_ID WHERE T.MON$TABLE_NAME = :T AND (T.MON$STAT_GROUP = 0 OR T.MON$STAT_ID = "
            "(SELECT A.MON$STAT_ID FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION)) "
            "ORDER BY 1, 2, 3, 4, 5"));
        q.bind(QStringLiteral("T"), tabela.toUpper()).exec();
        QString marca = QStringLiteral("-");
        while (q.next())
            for (int i = 0; i < 5; ++i)
                marca += u'/' + q.value(i).toString();
        return marca;
    } catch (const DatabaseError &) {
        return std::nullopt;
    }
}

std::shared_ptr<const void> LeituraPartilhadaSim(SimContexto &ctx, platform::Database &db, const QString &tabela,
                                                 const ConsultaSim &leitura,
                                                 const std::function<std::shared_ptr<const void>()> &le)
{
    const std::optional<QString> marca = MarcaTabelaSim(ctx, db, tabela);
    const QString chave = tabela + QChar(0x1F) + leitura.sql + chaveParametros(leitura.parametros);
    auto &lidas = ctx.LeiturasPartilhadasSim;
    if (marca) {
        const auto lida = lidas.find(chave);
        if (lida != lidas.end() && lida->second.marca == *marca && lida->second.transacao != db.transactionsBegun())
            return lida->second.dados;
    }
    std::shared_ptr<const void> dados = le();
    if (marca)
        lidas[chave] = {*marca, db.transactionsBegun(), dados};
    else
        lidas.erase(chave);
    return dados;
}

TabelasEscritasSim TabelasEscritasSim::quaisquer()
{
    TabelasEscritasSim t;
    t.escreve(QStringLiteral("*"));
    return t;
}

void TabelasEscritasSim::escreve(const QString &tabela)
{
    m_ultimaMarcou = !tabela.isEmpty() && !m_tabelas.contains(tabela);
    if (m_ultimaMarcou)
        m_tabelas << tabela;
}

void TabelasEscritasSim::semLinhas(const QString &tabela)
{
    if (m_ultimaMarcou && tabela != QStringLiteral("*") && m_tabelas.last() == tabela)
        m_tabelas.removeLast();
    m_ultimaMarcou = false;
}

bool TabelasEscritasSim::nomeadaPor(const QString &sql) const
{
    return std::any_of(m_tabelas.begin(), m_tabelas.end(), [&](const QString &tabela) {
        return tabela == QStringLiteral("*") || nomeiaTabelaSim(sql, tabela);
    });
}

bool nomeiaTabelaSim(const QString &sql, const QString &tabela)
{
    for (qsizetype i = sql.indexOf(tabela, 0, Qt::CaseInsensitive); i >= 0;
         i = sql.indexOf(tabela, i + 1, Qt::CaseInsensitive)) {
        const qsizetype fim = i + tabela.size();
        if ((i == 0 || !parteDoNomeSim(sql[i - 1])) && (fim >= sql.size() || !parteDoNomeSim(sql[fim])))
            return true;
    }
    return false;
}

bool alteraTabelaSim(const QString &sql, const QString &tabela)
{
    const QStringView texto = QStringView(sql).trimmed();
    bool altera = false;
    for (const char *verbo : {"INSERT", "UPDATE", "DELETE", "MERGE", "EXECUTE"})
        altera = altera || texto.startsWith(QLatin1String(verbo), Qt::CaseInsensitive);
    return altera && nomeiaTabelaSim(sql, tabela);
}

QString tabelaAlteradaSim(const QString &sql)
{
    static const QRegularExpression comando(
        QStringLiteral("^\\s*(SELECT|WITH|INSERT\\s+INTO|UPDATE(?:\\s+OR\\s+INSERT\\s+INTO)?|DELETE\\s+FROM|MERGE\\s+INTO)\\b"
                       "(?:\\s+(\"[^\"]+\"|[A-Za-z][A-Za-z0-9_$]*))?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = comando.match(sql);
    if (!m.hasMatch())
        return QStringLiteral("*");
    const QString verbo = m.captured(1).toUpper();
    if (verbo == QStringLiteral("SELECT") || verbo == QStringLiteral("WITH"))
        return QString();
    QString nome = m.captured(2);
    if (nome.startsWith(u'"'))
        return nome.mid(1, nome.size() - 2);
    return nome.isEmpty() ? QStringLiteral("*") : nome.toUpper();
}

void ExecucaoRegistroSim::iniciaLinhasNaGravacao()
{
    m_linhasNaGravacao = false;
    m_lidos = 0;
    // What runs after the source (aposOrigem) may set what the lines and sums read.
    // Without a source nothing is stored: the table is read back.
    if (m_descricao.elementos.empty() || m_colunas.isEmpty() || m_descricao.forma == FormaEscritorSim::A
        || !m_descricao.condicaoLeitura.isEmpty() || m_descricao.aposOrigem || !m_descricao.origem)
        return;
    const QHash<QString, TipoColunaSim> tipos = TiposColunasSim(banco(), m_descricao.tabela);
    m_tiposColunas.clear();
    for (const QString &c : m_colunas) {
        const auto t = tipos.constFind(c.toUpper());
        if (t == tipos.constEnd())
            return;
        m_tiposColunas.push_back(*t);
    }
    // The read-back compares these columns with texts (the governo also as a number).
    const auto deTexto = [&](const QString &coluna) {
        const int tipo = m_tiposColunas[std::size_t(m_posicoes.value(coluna))].tipo;
        return tipo == TipoCampoChar || tipo == TipoCampoVarchar;
    };
    if (!deTexto(m_descricao.colunaCompetencia) || (!m_descricao.leituraEnvio.isEmpty() && !deTexto(QStringLiteral("TPENVIO"))))
        return;
    const ConsultaSim existe = consultaLeitura(QStringLiteral("FIRST 1 1"));
    if (banco().exists(existe.sql, existe.parametros))
        return;
    m_chaveLeitura = SemBrancosFinaisSim(chaveLeitura());
    m_posicaoCompetencia = m_posicoes.value(m_descricao.colunaCompetencia);
    m_posicaoGoverno = m_descricao.leituraPorGoverno && contexto().PorGoverno ? m_posicoes.value(QStringLiteral("GOVERNO")) : -1;
    m_posicaoEnvio = m_descricao.leituraEnvio.isEmpty() ? -1 : m_posicoes.value(QStringLiteral("TPENVIO"));
    m_envioLeitura = SemBrancosFinaisSim(m_descricao.leituraEnvio);
    m_governoLeitura = QString::number(contexto().GovernoAtual);
    m_linhasNaGravacao = true;
}

void ExecucaoRegistroSim::abandonaLinhasNaGravacao()
{
    if (!m_linhasNaGravacao)
        return;
    m_linhasNaGravacao = false;
    m_lidos = 0;
    contexto().LinhasArquivoSim.clear();
    m_somatorio = Currency();
    std::fill(m_totais.begin(), m_totais.end(), Currency());
    m_arquivo.descartaRetidos();
}

bool ExecucaoRegistroSim::linhaDaLeitura(const RegistroSim &r)
{
    // As the database compares: texts without their trailing blanks.
    const auto igualTexto = [](const QVariant &v, const QString &semBrancos) {
        return !v.isNull() && SemBrancosFinaisSim(v.toString()) == semBrancos;
    };
    if (!igualTexto(r.value(m_posicaoCompetencia), m_chaveLeitura))
        return false;
    if (m_posicaoGoverno >= 0) {
        const QVariant &g = r.value(m_posicaoGoverno);
        if (g.isNull()) {
            if (!m_descricao.leituraSemGoverno)
                return false;
        } else {
            const int tipo = m_tiposColunas[std::size_t(m_posicaoGoverno)].tipo;
            const int governo = contexto().GovernoAtual;
            if (tipo == TipoCampoChar || tipo == TipoCampoVarchar ? !igualTexto(g, m_governoLeitura)
                                                                  : g.toLongLong() != governo)
                return false;
        }
    }
    return m_posicaoEnvio < 0 || igualTexto(r.value(m_posicaoEnvio), m_envioLeitura);
}

void ExecucaoRegistroSim::linhaGravada(const ColunasSim &colunas)
{
    if (!m_lido)
        m_lido = std::make_unique<RegistroSim>(m_colunas, m_posicoes);
    std::optional<Currency> dinheiro;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        // Written over the last row's value.
        if (!ValorLidoDeVoltaSim(m_tiposColunas[i], colunas[i].second, m_lido->lugar(int(i)), dinheiro)) {
            abandonaLinhasNaGravacao();
            return;
        }
        if (dinheiro)
            m_lido->defineDinheiro(int(i), *dinheiro);
    }
    if (!linhaDaLeitura(*m_lido))
        return;
    ++m_lidos;
    m_lido->posiciona(nullptr, m_lidos);
    // The line as the read-back would build it: its counter, its findings
    // logged after the staging's.
    const QScopedValueRollback contador(m_contador, m_descricao.contadorLeitura + m_lidos);
    const QScopedValueRollback registrosSim(contexto().ContadorRegistrosSim, m_contador);
    m_arquivo.destinoAchados(EscritorArquivoSim::DestinoAchados::Retem);
    const auto grava = qScopeGuard([this] { m_arquivo.destinoAchados(EscritorArquivoSim::DestinoAchados::Grava); });
    linhaDe(*m_lido);
    soma(*m_lido);
}

void ExecucaoRegistroSim::confereLinhasNaGravacao()
{
    // The lines built while storing against those of the table read back, in
    // any order (the table's own order is its storage's).
    SimContexto &ctx = contexto();
    platform::AnsiLines construidas = std::move(ctx.LinhasArquivoSim);
    ctx.LinhasArquivoSim = platform::AnsiLines();
    const Currency somatorio = m_somatorio;
    const std::vector<Currency> totais = m_totais;
    QStringList lidas;
    bool mesmasSomas = false;
    {
        const QScopedValueRollback voltaSomatorio(m_somatorio, Currency());
        const QScopedValueRollback voltaTotais(m_totais, std::vector<Currency>(m_totais.size()));
        const QScopedValueRollback contador(m_contador);
        const QScopedValueRollback registrosSim(ctx.ContadorRegistrosSim);
        const QScopedValueRollback total(m_total, 0);   // the bar stays where it is
        m_arquivo.destinoAchados(EscritorArquivoSim::DestinoAchados::Descarta);
        const auto grava = qScopeGuard([this] { m_arquivo.destinoAchados(EscritorArquivoSim::DestinoAchados::Grava); });
        const ConsultaSim leitura = consultaLeitura(m_colunas.join(QStringLiteral(", ")));
        auto registros = banco().query(leitura.sql);
        registros.bind(leitura.parametros).exec();
        leLinhas(registros, m_colunas, m_posicoes);
        lidas = ctx.LinhasArquivoSim.toStringList();
        mesmasSomas = m_somatorio == somatorio && m_totais == totais;
    }
    QStringList feitas = construidas.toStringList();
    ctx.LinhasArquivoSim = std::move(construidas);
    lidas.sort();
    feitas.sort();
    if (lidas == feitas && mesmasSomas)
        return;
    QString diferenca;
    for (qsizetype i = 0; i < std::max(lidas.size(), feitas.size()) && diferenca.isEmpty(); ++i) {
        const QString l = i < lidas.size() ? lidas[i] : QString();
        const QString f = i < feitas.size() ? feitas[i] : QString();
        if (l != f)
            diferenca = QStringLiteral("lida «%1», construída «%2»").arg(l, f);
    }
    throw std::logic_error(QStringLiteral("Tipo %1 (%2): linhas construídas na gravação diferem das lidas: %3 linhas "
                                          "lidas, %4 construídas; somas %5; %6")
                               .arg(m_descricao.arquivo.codigo, m_descricao.tabela, QString::number(lidas.size()),
                                    QString::number(feitas.size()),
                                    mesmasSomas ? QStringLiteral("iguais") : QStringLiteral("diferentes"), diferenca)
                               .toStdString());
}

void ExecucaoRegistroSim::iniciaLinha(LinhaRegistroSim &linha)
{
    linha.recomeca();
    if (m_descricao.inicioLinha == InicioLinhaSim::Nada && !consorcio())
        return;
    linha.texto(m_descricao.codigoLinha.isEmpty() ? m_arquivo.tipo().codigo : m_descricao.codigoLinha);
    if (consorcio()) {
        linha.texto(contexto().CnpjEntidadeSim);
        return;
    }
    switch (m_descricao.inicioLinha) {
    case InicioLinhaSim::Municipio:
        linha.texto(contexto().CodigoMunicipio);
        break;
    case InicioLinhaSim::Codigo:
        break;
    case InicioLinhaSim::CnpjEntidade:
        linha.texto(contexto().CnpjEntidadeSim);
        break;
    case InicioLinhaSim::Nada:
        break;
    }
}

bool ExecucaoRegistroSim::consorcio()
{
    return m_descricao.linhaConsorcio && contexto().TipoEntidadeSim == 5;
}

void ExecucaoRegistroSim::totalPasso(int total)
{
    m_totalPedido.reset();
    m_total = total;
    m_porcento = -1;
}

void ExecucaoRegistroSim::linhaDe(const RegistroSim &registro)
{
    // One line's storage serves every line of the writer (a line built
    // inside another's rules gets its own).
    LinhaRegistroSim propria;
    LinhaRegistroSim &linha = m_linhaEmUso ? propria : m_linha;
    const QScopedValueRollback emUso(m_linhaEmUso, true);
    iniciaLinha(linha);
    const bool doConsorcio = consorcio();
    // A row of the kind's own columns (staged, stored or read back) is read by
    // the elements' positions; any other by name.
    const bool dasColunas = registro.colunas().constData() == m_colunas.constData();
    for (std::size_t i = 0; i < m_descricao.elementos.size(); ++i) {
        const ElementoSim &e = m_descricao.elementos[i];
        if (e.forma == FormaLinhaSim::Fora)
            continue;
        if (doConsorcio && !e.coluna.isEmpty()) {
            if (m_descricao.linhaConsorcio->fora.contains(e.coluna))
                continue;
            if (e.coluna == m_descricao.linhaConsorcio->colunaExercicio) {
                linha.bruto(registro.text(e.coluna).left(4));
                continue;
            }
        }
        if (e.coluna.isEmpty()) {
            AcrescentaValorLinhaSim(linha, e.forma, e.regra(*this, registro));
            continue;
        }
        const int posicao = dasColunas ? m_posicoesElementos[i] : registro.posicao(e.coluna);
        if (const Currency *m = e.forma == FormaLinhaSim::Valor ? registro.dinheiro(posicao) : nullptr)
            linha.valor(*m);
        else
            AcrescentaValorLinhaSim(linha, e.forma, registro.value(posicao));
    }
    if (m_descricao.linha)
        m_descricao.linha(*this, registro, linha);
    m_arquivo.adiciona(linha);
}

void ExecucaoRegistroSim::soma(const RegistroSim &registro)
{
    if (m_descricao.valor)
        m_somatorio += m_descricao.valor(registro);
    for (const QString &c : m_descricao.colunasSomatorio)
        m_somatorio += registro.money(c);
    for (std::size_t i = 0; i < m_descricao.totais.size(); ++i)
        m_totais[i] += m_descricao.totais[i].valor(registro);
}

void ExecucaoRegistroSim::gravaArquivo()
{
    if (linhas() == 0 && !m_descricao.registraSemLinhas)
        return;
    if (m_descricao.retemArquivo && m_descricao.retemArquivo(*this))
        return;
    SimContexto &ctx = contexto();
    if (m_descricao.destino == DestinoArquivoSim::Proprio) {
        const QString pasta = m_descricao.pasta ? m_descricao.pasta(*this) : ctx.PastaSaida;
        platform::writeAnsiFile(QDir(pasta).filePath(m_descricao.nomeArquivo), ctx.LinhasArquivoSim);
        if (m_descricao.registra)
            m_descricao.registra(*this, m_descricao.nomeArquivo);
        return;
    }
    if (m_descricao.destino == DestinoArquivoSim::PorTipoEntidade
        && ctx.TipoEntidadeSim > m_descricao.tipoEntidadeMaximo) {
        if (linhas() > 0 && m_descricao.aparteAcimaDoLimite) {
            // The window's folder, or the competence's additions folder built now.
            const QString pasta = PastaAlternativaSimDe(ctx);
            platform::writeAnsiFile(QDir(pasta).filePath(m_arquivo.nomeArquivo()), ctx.LinhasArquivoSim);
            ctx.GravouPastaAlternativa = true;
        }
        return;
    }
    if (m_descricao.substituiRegistro)
        RemoveRegistroArquivoSim(ctx, banco(), m_arquivo.tipo().codigo, m_arquivo.nomeArquivo(), ctx.governoRegistro());
    const Currency somatorio = m_descricao.somatorioArquivo ? m_descricao.somatorioArquivo(*this) : m_somatorio;
    if (m_descricao.comparacao) {
        const ComparacaoSim c = m_descricao.comparacao(*this);
        m_arquivo.gravaComTotais(somatorio, c.somaVarneo, c.totSim, c.totVarneo);
    } else {
        m_arquivo.grava(somatorio);
    }
    for (std::size_t i = 0; i < m_descricao.totais.size(); ++i)
        if (!m_descricao.totais[i].soPositivo || m_totais[i] > Currency())
            m_arquivo.gravaTotal(m_descricao.totais[i].bloco, m_descricao.totais[i].ordem, m_totais[i]);
}

void ComparaContabilSim(DescricaoRegistroSim &d, SomasContabeisSim contabeis,
                        std::function<ConsultaSim(const SimContexto &)> ladoSim)
{
    const auto contabil = [contabeis](ExecucaoRegistroSim &e, const QString &comparacao) {
        const std::vector<ConsultaSim> somas = contabeis(e.contexto(), comparacao);
        Currency total;
        for (std::size_t i = 0; i < somas.size(); ++i) {
            const Currency valor = Currency::fromVariant(e.escalar(somas[i].sql, somas[i].parametros));
            total = i == 0 ? valor : total - valor;
        }
        return total;
    };
    d.comparacao = [contabil, ladoSim](ExecucaoRegistroSim &e) {
        const ConsultaSim sim = ladoSim(e.contexto());
        return ComparacaoSim{contabil(e, QStringLiteral("=")),
                             Currency::fromVariant(e.banco().scalar(sim.sql, sim.parametros)),
                             contabil(e, QStringLiteral("<="))};
    };
    d.escalaresAntecipados = [contabeis](const SimContexto &ctx) {
        std::vector<ConsultaSim> todas = contabeis(ctx, QStringLiteral("="));
        for (ConsultaSim &c : contabeis(ctx, QStringLiteral("<=")))
            todas.push_back(std::move(c));
        return todas;
    };
}

DescricaoRegistroSim ReescritaSim(const DescricaoRegistroSim &escritor)
{
    DescricaoRegistroSim d = escritor;
    d.forma = FormaEscritorSim::B;
    d.mostraEtapa = false;
    d.reiniciaPassos = false;
    d.origem = nullptr;
    d.registro = nullptr;
    d.grupos = nullptr;
    d.preparaGrupo = nullptr;
    d.contagem = nullptr;
    d.verifica = nullptr;
    d.recusa = nullptr;
    d.recusaDetalhada = nullptr;
    d.somatorioArquivo = nullptr;
    d.recusas.reset();
    d.filtroUnidade.reset();
    d.chaveIncremental.clear();
    d.chaveEnviada.clear();
    d.acumula.reset();
    d.aoIniciar = nullptr;
    d.aposOrigem = nullptr;
    d.gravado = nullptr;
    d.comparacao = nullptr;
    d.escalaresAntecipados = nullptr;
    d.valor = nullptr;
    d.colunasSomatorio.clear();
    d.totais.clear();
    d.aoFinal = nullptr;
    d.registraSemLinhas = false;
    d.fimDoPasso = [](ExecucaoRegistroSim &) {};
    return d;
}

DescricaoRegistroSim ReescritaSim(const DescricaoRegistroSim &escritor, InicioLinhaSim inicio,
                                  std::vector<ElementoSim> layout)
{
    DescricaoRegistroSim d = ReescritaSim(escritor);
    d.inicioLinha = inicio;
    d.linha = nullptr;
    d.retemArquivo = nullptr;
    d.linhaConsorcio.reset();
    d.codigoLinha.clear();
    const auto tem = [&layout](const QString &coluna) {
        return std::any_of(layout.begin(), layout.end(), [&](const ElementoSim &e) { return e.coluna == coluna; });
    };
    QStringList leitura{d.colunaCompetencia};
    if (d.leituraPorGoverno)
        leitura << QStringLiteral("GOVERNO");
    if (!d.leituraEnvio.isEmpty())
        leitura << QStringLiteral("TPENVIO");
    for (const QString &c : leitura)
        if (!c.isEmpty() && !tem(c))
            layout.push_back(elemento::lido(c, FormaLinhaSim::Fora));
    d.elementos = std::move(layout);
    return d;
}

void ExecutaRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx, platform::Database &db)
{
    if (!ctx.EmGeracao2009Sim) {
        ExecucaoRegistroSim(descricao, ctx, db).executa();
        return;
    }
    DescricaoRegistroSim d = descricao;
    d.arquivo.nomeSoAZ = true;
    const auto coluna = [&d](const QString &nome) {
        return std::any_of(d.elementos.begin(), d.elementos.end(), [&nome](const ElementoSim &e) {
            return nome.isEmpty() ? !e.coluna.isEmpty() : e.coluna == nome;
        });
    };
    const QString envio = QStringLiteral("TPENVIO");
    if (coluna(QString()) && !coluna(envio) && TiposColunasSim(db, d.tabela).contains(envio))
        d.elementos.push_back(elemento::envio(envio, ctx.TipoEnvioSim));
    ExecucaoRegistroSim(d, ctx, db).executa();
}
