#include "NotasFiscaisSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimRotinas.h"

#include <QDate>
#include <memory>

namespace {

bool antes2015(const PerfilSim &perfil)
{
    return !perfil.porGoverno && perfil.exercicio < 2015;
}

QString campo(const RegistroSim &r, const char *nome)
{
    return r.campo(QString::fromLatin1(nome));
}

bool estaEm(const QString &texto, const char *lista)
{
    return !texto.isEmpty() && QString::fromLatin1(lista).contains(texto);
}

// A liquidation carries an invoice when its type is one of "PMXSAV".
bool qualifica(const RegistroSim &r)
{
    return estaEm(campo(r, "LIQTIPONOTA"), "PMXSAV");
}

// The type written: "M" and "S" with subtype "A" become "A" and "V".
QString tipoNota(const RegistroSim &r)
{
    const QString tipo = campo(r, "LIQTIPONOTA"), subtipo = campo(r, "LIQSUBTIPONOTA");
    if (subtipo == QLatin1String("A")) {
        if (tipo == QLatin1String("M"))
            return QStringLiteral("A");
        if (tipo == QLatin1String("S"))
            return QStringLiteral("V");
    }
    return tipo;
}

// 1 electronic (subtype "E"), 3 with a verification key (subtype "X", from
// 2015), else 2.
int tipoEmissao(const PerfilSim &perfil, const RegistroSim &r)
{
    const QString subtipo = campo(r, "LIQSUBTIPONOTA");
    if (subtipo == QLatin1String("E"))
        return 1;
    if (subtipo == QLatin1String("X") && !antes2015(perfil))
        return 3;
    return 2;
}

// From 2015 the electronic and verified invoices carry no seals, form or limit date.
bool semSelos(const PerfilSim &perfil, const RegistroSim &r)
{
    return !antes2015(perfil) && tipoEmissao(perfil, r) != 2;
}

QString zeros10(const QString &valor)
{
    return CompletaComZeros(QStringLiteral("0000000000"), valor);
}

// The transit seal goes with the types "P", "M" and "X" of a creditor outside
// "CE" (a creditor not found counts as outside); before 2015 every invoice has
// the series.
bool seloTransito(const RegistroSim &r)
{
    return estaEm(campo(r, "LIQTIPONOTA"), "PMX") && campo(r, "PESUF").toUpper() != QLatin1String("CE");
}

QVariant serieSeloTransito(const PerfilSim &perfil, const RegistroSim &r)
{
    if (antes2015(perfil))
        return QStringLiteral("ab");
    return !semSelos(perfil, r) && seloTransito(r) ? QStringLiteral("ab") : QString();
}

QVariant numeroSeloTransito(const PerfilSim &perfil, const RegistroSim &r)
{
    return !semSelos(perfil, r) && seloTransito(r) ? zeros10(campo(r, "LIQNUMEROSELO")) : QString();
}

QVariant seloAutenticidade(const PerfilSim &perfil, const RegistroSim &r)
{
    if (semSelos(perfil, r))
        return QString();
    QString selo = campo(r, "LIQSELOAUTENTICIDADE");
    if (selo.isEmpty())
        selo = campo(r, "LIQNUMEROSELO");
    if (selo.isEmpty() && antes2015(perfil) && tipoEmissao(perfil, r) == 1)
        selo = campo(r, "LIQNFECHAVEACESSO").left(10);
    return zeros10(selo);
}

QVariant dataLimite(const PerfilSim &perfil, ExecucaoRegistroSim &e, const RegistroSim &r)
{
    if (semSelos(perfil, r))
        return DataInteiraSim(r.valorCampo(QStringLiteral("LIQDATANOTA")));
    const int limite = DataInteiraSim(r.valorCampo(QStringLiteral("LIQLIMITENOTA")));
    if (limite == 0 && !antes2015(perfil))
        return (e.contexto().anoCompetencia() + QStringLiteral("1231")).toInt();
    return limite;
}

// The emitter's state registration ("P", "M", "X") or municipal one ("S",
// prefixed when stored shorter than 3 characters); none for "A" and "V",
// whether stored or made by the subtype.
QVariant cgfEmitente(const PerfilSim &perfil, const RegistroSim &r)
{
    const QString tipo = campo(r, "LIQTIPONOTA");
    if (estaEm(tipoNota(r), "AV"))
        return QString();
    if (estaEm(tipo, "PMX"))
        return SoNumeros(campo(r, "PESCGF"));
    if (tipo == QLatin1String("S")) {
        const QString inscricao = campo(r, "PESINSCMUNICIPAL");
        const QString prefixo = inscricao.size() < 3
            ? (antes2015(perfil) ? QStringLiteral("0000000") : QStringLiteral("125478"))
            : QString();
        return prefixo + SoNumeros(inscricao);
    }
    return QString();
}

// --- Items ----------------------------------------------------------------------

// A liquidation without items, and before 2023 a service invoice, is sent as
// one row built from the liquidation and its first item.
bool linhaUnica(const PerfilSim &perfil, const RegistroSim &r)
{
    return r.valorCampo(QStringLiteral("LQICOD")).isNull()
        || (!perfil.porGoverno && campo(r, "LIQTIPONOTA") == QLatin1String("S"));
}

QString descricaoItem(const QString &texto)
{
    const QString limpo = RemoveCaracteresInvalidos(texto);
    return limpo.size() < 10 ? QStringLiteral("Item de despesa ") + limpo : limpo;
}

Currency quantidadeUnica(const PerfilSim &perfil, const RegistroSim &r)
{
    const Currency q = r.origem()->money(QStringLiteral("LQIQUANTIDADE"));
    return antes2015(perfil) || q.isZero() ? Currency::fromInteger(1) : q;
}

// The next sequence of an invoice's items: the highest staged under organ,
// unit, commitment, invoice number and type (any competence and day; per
// governo the governo's) plus 1, else the item's place in its liquidation.
struct SequenciaItens {
    std::unique_ptr<platform::Query> maior;

    QString proxima(ExecucaoRegistroSim &e, const RegistroSim &r)
    {
        const bool porGoverno = e.contexto().PorGoverno;
        if (!maior) {
            QString sql = QStringLiteral("SELECT MAX(CAST(IF_SEQ_ITEM AS INTEGER)) FROM SIM_IF603 "
                                         "WHERE IF_CODIGO_ORGAO = :O AND IF_CODIGO_UNIDADE = :U AND IF_EMPENHO = :N "
                                         "AND IF_NUMERO_NOTA = :NOTA AND IF_TIPO_NOTA = :T");
            if (porGoverno)
                sql += QStringLiteral(" AND GOVERNO = :G");
            maior = std::make_unique<platform::Query>(e.banco(), sql);
        }
        platform::Params p{{QStringLiteral("O"), r.text(QStringLiteral("IF_CODIGO_ORGAO"))},
                           {QStringLiteral("U"), r.text(QStringLiteral("IF_CODIGO_UNIDADE"))},
                           {QStringLiteral("N"), r.text(QStringLiteral("IF_EMPENHO"))},
                           {QStringLiteral("NOTA"), r.text(QStringLiteral("IF_NUMERO_NOTA"))},
                           {QStringLiteral("T"), r.text(QStringLiteral("IF_TIPO_NOTA"))}};
        if (porGoverno)
            p.emplace_back(QStringLiteral("G"), e.contexto().GovernoAtual);
        maior->bind(p).exec();
        const QVariant m = maior->next() ? maior->value(0) : QVariant();
        const qint64 seq = m.isNull() ? r.origem()->integer(QStringLiteral("ITEMSEQ")) : m.toLongLong() + 1;
        return QStringLiteral("%1").arg(seq, 3, 10, QLatin1Char('0'));
    }
};

QString fonteItens(const PerfilSim &perfil)
{
    return QStringLiteral(
               "SELECT L.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE, E.EMPPESSOA, E.EMPMODALIDADE, "
               "E.EMPHISTORICO, IT.LQICOD, IT.LQIITEM, IT.LQIQUANTIDADE, IT.LQIVALORUNITARIO, IT.LQIVALORTOTALITEM, "
               "IT.IDTNOME, IT.ITDNCM, IT.UNMNOME, DENSE_RANK() OVER (ORDER BY L.LIQCOD) AS LIQSEQ, "
               "ROW_NUMBER() OVER (PARTITION BY L.LIQCOD ORDER BY IT.LQICOD) AS ITEMSEQ "
               "FROM LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD")
        + JuncaoGovernoEmpenhoSim(perfil)
        + QStringLiteral(" LEFT JOIN (SELECT I.LQICOD, I.LQILIQUIDACAO, I.LQIITEM, I.LQIQUANTIDADE, I.LQIVALORUNITARIO, "
                         "I.LQIVALORTOTALITEM, D.IDTNOME, D.ITDNCM, U.UNMNOME FROM LIQUIDACAOITEM I "
                         "JOIN ITENS_DESP D ON I.LQIITEM = D.ITDCOD JOIN UNIDADE_MEDIDA U ON D.IDTUNIDADEMEDIDA = U.UNMCOD) "
                         "IT ON IT.LQILIQUIDACAO = L.LIQCOD "
                         "WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES ORDER BY L.LIQCOD, IT.LQICOD");
}

} // namespace

QString DecimalPlanoSim(const QVariant &valor, int casas)
{
    QString texto = valor.isNull() ? QStringLiteral("0") : valor.toString().trimmed();
    if (valor.typeId() == qMetaTypeId<Currency>())
        texto = valor.value<Currency>().toDecimalString();
    texto.replace(u',', u'.');
    const bool negativo = texto.startsWith(u'-');
    if (negativo || texto.startsWith(u'+'))
        texto.remove(0, 1);
    const qsizetype ponto = texto.indexOf(u'.');
    const QString inteiro = ponto < 0 ? texto : texto.left(ponto);
    QString fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    // Units of the requested decimals, the next digit rounding half away from zero.
    const QString digitos = fracao.leftJustified(casas + 1, u'0', true);
    qint64 unidades = (inteiro.isEmpty() ? QStringLiteral("0") : inteiro).toLongLong();
    for (int i = 0; i < casas; ++i)
        unidades = unidades * 10 + digitos.at(i).digitValue();
    if (digitos.at(casas).digitValue() >= 5)
        ++unidades;
    qint64 escala = 1;
    for (int i = 0; i < casas; ++i)
        escala *= 10;
    QString r = QString::number(unidades / escala);
    if (casas > 0)
        r += u'.' + QStringLiteral("%1").arg(unidades % escala, casas, 10, QLatin1Char('0'));
    return negativo && unidades != 0 ? u'-' + r : r;
}

DescricaoRegistroSim DescricaoNotasFiscaisNF602(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("602"), perfil);
    if (!perfil.porGoverno && !antes2015(perfil))
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("EMPORGAO"), QStringLiteral("EMPUNIDADE"), true};
    const QString juncao = JuncaoGovernoEmpenhoSim(perfil);
    d.origem = [juncao](const SimContexto &ctx) -> ConsultaSim {
        return {QStringLiteral("SELECT L.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE, E.EMPPESSOA, P.PESTIPO, "
                               "P.PESCNPJ, P.PESCPF, P.PESCGF, P.PESINSCMUNICIPAL, P.PESUF "
                               "FROM LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD")
                    + juncao
                    + QStringLiteral(" LEFT JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA "
                                     "WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES ORDER BY L.LIQCOD"),
                {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };

    std::vector<ElementoSim> e = cabecalho(QStringLiteral("NF"), QStringLiteral("602"));
    acrescenta(e, ColunasEmpenhoDocumentoSim(QStringLiteral("NF")));
    acrescenta(
        e,
        {data(QStringLiteral("NF_DATA_LIQUIDACAO"), QStringLiteral("LIQDATA")),
         texto(QStringLiteral("NF_TIPO_NOTA"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return tipoNota(r);
               })),
         texto(QStringLiteral("NF_NUMERO_NOTA"), QStringLiteral("LIQNUMERONOTA")),
         anoMes(QStringLiteral("NF_DATA_REFERENCIA")),
         texto(QStringLiteral("NF_SERIE_SELO_TRANSITO"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) { return serieSeloTransito(perfil, r); })),
         texto(QStringLiteral("NF_NUMERO_SELO_TRANSITO"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) { return numeroSeloTransito(perfil, r); })),
         texto(QStringLiteral("NF_SERIE_SELO_AUTENTICIDADE"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) { return seloAutenticidade(perfil, r); })),
         texto(QStringLiteral("NF_NUMERO_FORMULARIOS"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return semSelos(perfil, r) ? QString() : campo(r, "LIQNUMEROFORMULARIO");
               })),
         numero(QStringLiteral("NF_DATA_LIMITE_EXPEDICAO"),
                regra([perfil](ExecucaoRegistroSim &x, const RegistroSim &r) { return dataLimite(perfil, x, r); })),
         texto(QStringLiteral("NF_CGF_EMITENTE"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) { return cgfEmitente(perfil, r); })),
         texto(QStringLiteral("NF_UF_EMITENTE"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return estaEm(campo(r, "LIQTIPONOTA"), "PMXS") ? campo(r, "PESUF") : QString();
               })),
         data(QStringLiteral("NF_DATA_EMISSAO_NOTA"), QStringLiteral("LIQDATANOTA")),
         valor(QStringLiteral("NF_VALOR_LIQUIDO_NOTA"), QStringLiteral("LIQVALOR")),
         valor(QStringLiteral("NF_VALOR_DESCONTO"), QStringLiteral("LIQDESCONTONOTA")),
         valor(QStringLiteral("NF_VALOR_BRUTO_NOTA"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return QVariant::fromValue(r.money(QStringLiteral("NF_VALOR_LIQUIDO_NOTA"))
                                              + r.money(QStringLiteral("NF_VALOR_DESCONTO")));
               })),
         fixo(QStringLiteral("NF_ALLIQUOTA_ISS"), QVariant::fromValue(Currency::fromInteger(5)), FormaLinhaSim::Valor),
         valor(QStringLiteral("NF_BASE_ISS"), QStringLiteral("LIQVALOR")),
         numero(QStringLiteral("NF_TIPO_EMISSAO"),
                regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                    return tipoEmissao(perfil, r);
                })),
         bruto(QStringLiteral("NF_PROTOCOLO"), regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return tipoEmissao(perfil, r) == 1 ? SoNumeros(campo(r, "LIQNFEAUTORIZACAO")).trimmed()
                                                      : QStringLiteral("0");
               })),
         bruto(QStringLiteral("NF_CHAVE_ELETRONICA"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return tipoEmissao(perfil, r) == 1 ? campo(r, "LIQNFECHAVEACESSO") : QStringLiteral("0");
               })),
         competencia(QStringLiteral("NF_COMPETENCIA")),
         texto(QStringLiteral("NF_CHAVE_VERIFICACAO"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   const int tipo = tipoEmissao(perfil, r);
                   return tipo == (antes2015(perfil) ? 1 : 3) ? campo(r, "LIQNFECHAVEVERIFICACAO") : QString();
               }))});
    if (!antes2015(perfil))
        e.push_back(texto(QStringLiteral("NF_NUMDOC_EMIT"),
                          regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                              const QString tipo = campo(r, "PESTIPO");
                              if (tipo == QLatin1String("1"))
                                  return campo(r, "PESCNPJ");
                              if (tipo == QLatin1String("2"))
                                  return campo(r, "PESCPF");
                              return QString();
                          })));
    QStringList chave{QStringLiteral("NF_CODIGO_ORGAO"), QStringLiteral("NF_CODIGO_UNIDADE"),
                      QStringLiteral("NF_EMPENHO"),      QStringLiteral("NF_DATA_LIQUIDACAO"),
                      QStringLiteral("NF_TIPO_NOTA"),    QStringLiteral("NF_NUMERO_NOTA")};
    if (perfil.porGoverno) {
        e.push_back(governo());
        chave << QStringLiteral("GOVERNO");
    }
    d.elementos = std::move(e);
    d.verifica = [](ExecucaoRegistroSim &, RegistroSim &r) { return qualifica(r); };
    // A repeated invoice (commitment, day, type and number) adds its amounts to
    // the row staged first.
    d.acumula = DescricaoRegistroSim::Acumulo{
        chave, QStringLiteral("NF_VALOR_BRUTO_NOTA"),
        {QStringLiteral("NF_VALOR_LIQUIDO_NOTA"), QStringLiteral("NF_VALOR_DESCONTO")}};
    RecusasSim recusas;
    recusas.tabela = QStringLiteral("602-Notas Fiscais");
    recusas.relacao = QStringLiteral("Empenhos");
    recusas.primaria = TratamentoRecusaSim::Achado;
    recusas.estrangeira = TratamentoRecusaSim::Achado;
    recusas.textoEstrangeira = QStringLiteral("Notas Fiscais não localizada na Tabela de Empenhos");
    recusas.ocorrencia1 = QStringLiteral("NF_EMPENHO");
    recusas.ocorrencia2 = QStringLiteral("NF_NUMERO_NOTA");
    d.recusas = recusas;
    d.colunasSomatorio = {QStringLiteral("NF_VALOR_BRUTO_NOTA")};
    return d;
}

DescricaoRegistroSim DescricaoItensNotasFiscaisIF603(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("603"), perfil);
    if (!perfil.porGoverno && !antes2015(perfil))
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("EMPORGAO"), QStringLiteral("EMPUNIDADE"), true};
    const QString fonte = fonteItens(perfil);
    d.origem = [fonte](const SimContexto &ctx) -> ConsultaSim {
        return {fonte, {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    auto sequencia = std::make_shared<SequenciaItens>();

    std::vector<ElementoSim> e = cabecalho(QStringLiteral("IF"), QStringLiteral("603"));
    acrescenta(e, ColunasEmpenhoDocumentoSim(QStringLiteral("IF")));
    acrescenta(
        e,
        {data(QStringLiteral("IF_DATA_LIQUIDACAO"), QStringLiteral("LIQDATA")),
         texto(QStringLiteral("IF_TIPO_NOTA"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return tipoNota(r);
               })),
         texto(QStringLiteral("IF_NUMERO_NOTA"), QStringLiteral("LIQNUMERONOTA")),
         gravado(texto(QStringLiteral("IF_SEQ_ITEM"),
                       regra([sequencia](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                           return sequencia->proxima(x, r);
                       }))),
         linha(FormaLinhaSim::Texto, regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return u'0' + r.text(QStringLiteral("IF_SEQ_ITEM"));
               })),
         texto(QStringLiteral("IF_ITEM"), regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return linhaUnica(perfil, r) ? descricaoItem(campo(r, "EMPHISTORICO").left(510))
                                                : descricaoItem(campo(r, "IDTNOME"));
               })),
         texto(QStringLiteral("IF_UNIDADE_COMPRA"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   const QString unidade = campo(r, "UNMNOME").left(10);
                   if (!linhaUnica(perfil, r))
                       return unidade;
                   return antes2015(perfil) || r.origem()->money(QStringLiteral("LQIQUANTIDADE")).isZero()
                       ? QStringLiteral("UM")
                       : unidade;
               })),
         valor(QStringLiteral("IF_QUANTIDADE_COMPRADA"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return QVariant::fromValue(linhaUnica(perfil, r)
                                                  ? quantidadeUnica(perfil, r)
                                                  : r.origem()->money(QStringLiteral("LQIQUANTIDADE")));
               })),
         // The unit value keeps six decimals: staged as the database gave it.
         gravado(numero(QStringLiteral("IF_VALOR_UNITARIO"),
                        regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            const QVariant v = r.valorCampo(linhaUnica(perfil, r) ? QStringLiteral("LIQVALOR")
                                                                                  : QStringLiteral("LQIVALORUNITARIO"));
                            return DecimalPlanoSim(v, 6);
                        }))),
         linha(FormaLinhaSim::Bruto, regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return DecimalPlanoSim(r.value(QStringLiteral("IF_VALOR_UNITARIO")), antes2015(perfil) ? 2 : 6);
               })),
         valor(QStringLiteral("IF_VALOR_TOTAL"), regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   const platform::Query &o = *r.origem();
                   return QVariant::fromValue(linhaUnica(perfil, r)
                                                  ? o.money(QStringLiteral("LIQVALOR"))
                                                        + o.money(QStringLiteral("LIQDESCONTONOTA"))
                                                  : o.money(QStringLiteral("LQIVALORTOTALITEM")));
               })),
         competencia(QStringLiteral("IF_COMPETENCIA"))});
    if (!antes2015(perfil))
        e.push_back(texto(QStringLiteral("IF_COD_NCM"), QStringLiteral("ITDNCM")));
    if (perfil.porGoverno)
        e.push_back(governo());
    d.elementos = std::move(e);

    d.verifica = [perfil](ExecucaoRegistroSim &x, RegistroSim &r) {
        if (r.origem()->integer(QStringLiteral("ITEMSEQ")) == 1 && x.contexto().mostraDado)
            x.contexto().mostraDado(campo(r, "LIQNUMERONOTA"));
        if (!qualifica(r))
            return false;
        // The single row is built once, from the first item.
        return !linhaUnica(perfil, r) || r.origem()->integer(QStringLiteral("ITEMSEQ")) == 1;
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString nota = TextoColunaSim(c, QStringLiteral("IF_NUMERO_NOTA"));
        const QString numero = TextoColunaSim(c, QStringLiteral("IF_EMPENHO"));
        const int linha = int(o.integer(QStringLiteral("LIQSEQ")));
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, QStringLiteral("603-Itens de Notas"), QStringLiteral("Notas Fiscais"),
                             QString(), QStringLiteral("Registro não localizado na Tabela de Notas Fiscais"), nota,
                             numero, linha};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, QStringLiteral("603-Itens de Notas"), QStringLiteral("Itens de Notas"),
                         QString(), textoBanco, nota, numero, linha};
    };
    d.colunasSomatorio = {QStringLiteral("IF_VALOR_TOTAL")};
    return d;
}

void NF2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoNotasFiscaisNF602(PerfilSim::de(ctx)), ctx, db);
}

void IF2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoItensNotasFiscaisIF603(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresNotasFiscais(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("NF2015"), NF2015Click);
    registro.registra(QStringLiteral("IF2015"), IF2015Click);
    registro.registra(QStringLiteral("NF602"), NF2015Click);
    registro.registra(QStringLiteral("IF603"), IF2015Click);
}
