/*
 * Describes how the bidders' rows (register 505) are selected, checked, staged and written for
 * each layout era, and registers the writers that run them. Each entry point picks an era and
 * passes it to one builder, which assembles the source query, the elements, the row check and the
 * refusal handling. For the later layouts the builder also adds a partnership pass, which reads
 * back rows the main pass has staged, so the main pass must come first. The send type staged on
 * each row decides which of the two passes writes it. The row check of the later layouts looks for
 * the process in SIM_LI501, so the tenders have to be staged before the bidders.
 */
#include "LicitantesSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimPreparacao.h"
#include "platform/Text.h"

namespace {

using Era = EraLicitacaoSim;

const QString Tabela = QStringLiteral("505-Licitantes");
const QString Relacao = QStringLiteral("Licitantes");

// The document type, the send type, the winner mark and the e-mail check all go by this one test,
// so they cannot disagree about a row. In the 2010 and 2009 shapes the answer is false whatever
// LICOSC holds.
bool deParceria(const RegistroSim &r, Era era)
{
    return era != Era::Layout2010 && !Layout2009LicitacaoSim(era) && r.campo(QStringLiteral("LICOSC")) == u"1";
}

// The 2009 bidders: of the month of 2009 itself (not the competence's year);
// the audits' of the competence's year, but 2010 itself in the 2010 version.
QString condicao2009(const QString &modalidade, Era era)
{
    // The year is cast to text because :ANO is bound as text, while :MES is a number. The modality
    // argument is appended straight after the numeric expression, so it must begin with its own
    // operator, as " > 0" does. A modality that is no whole number counts as -1 and fails that
    // test.
    return QStringLiteral("EXTRACT(MONTH FROM L.LICDATA) = :MES AND CAST(EXTRACT(YEAR FROM L.LICDATA) AS VARCHAR(4)) "
                          "= :ANO AND ")
        + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE")) + modalidade;
}

// Binds exactly the two parameters condicao2009 names; the count and the source both use the pair,
// so a new parameter there has to be added here too.
platform::Params mesAno2009(const SimContexto &ctx, Era era)
{
    return {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()},
            {QStringLiteral("ANO"), AnoFixoLicitacaoSim(era, ctx)}};
}

QString cidade(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // A city code that is no number converts to 0 and is looked up as 0.
    const QVariantList &c = e.procura(QStringLiteral("SELECT CIDADEDESC FROM CIDADE WHERE CIDADECOD = :C"),
                                      {{QStringLiteral("C"), r.campo(QStringLiteral("PESCIDADE")).trimmed().toInt()}});
    // An unknown city gives an empty name, not an error, so the address and the municipality field
    // simply stay without it.
    return c.isEmpty() ? QString() : c.first().toString().left(30);
}

} // namespace

// Counts how many of three independent tests the address fails, from 0 to 3. "a@b" gives 2
// (shorter than 10 characters, no dot), an empty address gives 3, and "maria.com.br" gives 1 for
// the missing at sign.
int FalhasEmailParticipanteSim(const QString &email)
{
    return int(email.size() < 10) + int(!email.contains(u'@')) + int(!email.contains(u'.'));
}

// Builds the description without running anything. The lambdas capture the era and its flags by
// value because they are called after this function has returned.
DescricoesLicitacaoSim DescricaoLicitantesLT505(Era era)
{
    // The 2009 bidders have the 2010 shape, opened on the tender's date, the
    // whole address cleaned.
    const bool de2009 = Layout2009LicitacaoSim(era);
    // True for the 2009 and audit eras as well, so it really means "not a later layout". Where
    // plain 2010 must be told apart, de2009 has to be tested first, as the button choice below
    // does.
    const bool de2010 = era == Era::Layout2010 || de2009;
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(de2009   ? QStringLiteral("LT505_2009")
                                                           : de2010 ? QStringLiteral("LT505")
                                                                    : QStringLiteral("LT2011"),
                                                           era);
    // The later layouts count from 0: the first bidder's findings carry LINHA 1.
    d.contadorInicial = de2010 ? 100 : 0;
    // The text ends in WHERE, so every branch must add a condition. The left join keeps a bidder
    // whose person is missing; its person columns are then null, and in the later layouts the
    // empty city stops the run with a message.
    static const QString selecao = QStringLiteral(
        "SELECT B.*, L.LICNUMERO, L.LICDATA, L.LICDATAAUTUACAO, L.LICMODALIDADE, L.LICOSC, P.PESCOD, P.PESTIPO, "
        "P.PESCPF, P.PESCNPJ, P.PESNOME, P.PESENDERECO, P.PESBAIRRO, P.PESCEP, P.PESUF, P.PESCIDADE, P.PESTELEFONE, "
        "P.PESEMAIL FROM LICITACAOLICITANTE B JOIN LICITACAO L ON L.LICCOD = B.LILLICITACAO "
        "LEFT JOIN PESSOA P ON P.PESCOD = B.LILPESSOA WHERE ");
    if (de2009)
        // The bar counts modalities above 0.
        d.contagem = [era](const SimContexto &ctx) {
            return ConsultaSim{SemListaSelecaoSim(selecao + condicao2009(QStringLiteral(" > 0"), era)), mesAno2009(ctx, era)};
        };
    // The 2009 and audit eras return early, with no governo condition; after that de2010 can only
    // mean the 2010 layout itself.
    d.origem = [era, de2010, de2009](const SimContexto &ctx) {
        if (de2009)
            return ConsultaSim{selecao + condicao2009(Modalidades2009LicitacaoSim(era), era)
                                   + QStringLiteral(" ORDER BY L.LICNUMERO, B.LILPESSOA"),
                               mesAno2009(ctx, era)};
        platform::Params p = MesAnoLicitacaoSim(ctx);
        QString sql = selecao;
        // The later branch names null explicitly because in SQL a null LICPARTICIPASIM compared
        // with <> 2 is not true, and those processes would drop out.
        if (de2010)
            sql += NoMesLicitacaoSim(QStringLiteral("L.LICDATA")) + QStringLiteral(" AND ")
                + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE")) + QStringLiteral(" BETWEEN 1 AND 6");
        else
            sql += DatasProcessoLicitacaoSim(QStringLiteral("L"))
                + QStringLiteral(" AND (L.LICPARTICIPASIM <> 2 OR L.LICPARTICIPASIM IS NULL)");
        ConsultaSim c{sql, p};
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Processo, QStringLiteral("L"));
        // The ordering goes on last because the governo condition extends the WHERE clause; added
        // earlier, it would leave that condition after ORDER BY and break the statement.
        c.sql += QStringLiteral(" ORDER BY L.LICNUMERO, B.LILPESSOA");
        return c;
    };
    d.elementos = elemento::cabecalho(QStringLiteral("LT"), QStringLiteral("505"));
    // The later layouts pass Layout2010 here on purpose of the same opening date: the filing date,
    // not the tender date.
    elemento::acrescenta(
        d.elementos,
        {AberturaLicitacaoSim(QStringLiteral("LI_DATA_ABERTURA"), de2009 ? era : Era::Layout2010),
         elemento::texto(QStringLiteral("LT_NUMERO"), QStringLiteral("LICNUMERO")),
         elemento::texto(QStringLiteral("LT_TIPO_DOC_LICITANTE"),
                         [era](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // A partnership row stages the modality in place of the person type.
                             // The partnership line does not print this column; it takes the
                             // modality from the staged process.
                             return deParceria(r, era) ? r.campo(QStringLiteral("LICMODALIDADE"))
                                                       : r.campo(QStringLiteral("PESTIPO"));
                         }),
         elemento::texto(QStringLiteral("LT_DOC_LICITANTE"),
                         [de2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Only type "2" takes the CPF; every other type, an empty one
                             // included, takes the CNPJ.
                             const QString documento = r.campo(QStringLiteral("PESTIPO")) == u"2"
                                                           ? r.campo(QStringLiteral("PESCPF"))
                                                           : r.campo(QStringLiteral("PESCNPJ"));
                             return de2010 ? documento : SoNumeros(documento);
                         }),
         elemento::texto(QStringLiteral("LT_LICITANTE"),
                         [de2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             const QString nome = r.campo(QStringLiteral("PESNOME"));
                             return de2010 ? nome : nome.left(60);
                         }),
         elemento::texto(QStringLiteral("LT_ENDERECO"),
                         [de2009](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             const QString endereco = r.campo(QStringLiteral("PESENDERECO"));
                             // Empty parts keep their commas, so positions hold. District
                             // "Centro", CEP "60000000", city "Fortaleza" and state "CE" give
                             // ",Centro,CEP60000000,Fortaleza,CE" after the street.
                             const QString resto = u',' + r.campo(QStringLiteral("PESBAIRRO")) + QStringLiteral(",CEP")
                                 + r.campo(QStringLiteral("PESCEP")) + u',' + cidade(e, r) + u','
                                 + r.campo(QStringLiteral("PESUF"));
                             // Outside the 2009 shape only the street is cleaned; the joined parts
                             // go out as stored.
                             return de2009 ? RemoveCaracteresInvalidos(endereco + resto)
                                           : RemoveCaracteresInvalidos(endereco) + resto;
                         }),
         elemento::texto(QStringLiteral("LT_FONE"),
                         [de2010](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             const QString telefone = r.campo(QStringLiteral("PESTELEFONE"));
                             return de2010 ? telefone.left(11)
                                           : FoneLicitacaoSim(telefone,
                                                              SoNumeros(e.contexto().FoneEntidadeSim).left(11));
                         }),
         elemento::texto(QStringLiteral("LT_CEP"), QStringLiteral("PESCEP")),
         elemento::texto(QStringLiteral("LT_MUNICIPIO"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant { return cidade(e, r); }),
         elemento::texto(QStringLiteral("LT_UF"), QStringLiteral("PESUF")),
         elemento::competencia(QStringLiteral("LT_COMPETENCIA"))});
    // These columns exist only in the later layouts, and the partnership line reads several of
    // them back by name, so a renamed column must be changed there too.
    if (!de2010) {
        elemento::acrescenta(
            d.elementos,
            {elemento::anoMes(QStringLiteral("LT_DATA_REFERENCIA")),
             elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"),
                                               [era](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                   // This value routes the row: "M" is read back for
                                                   // the .LCO file, "O" by the partnership pass for the
                                                   // .OSC file.
                                                   return deParceria(r, era) ? EnvioLicitacaoSim::Parceria
                                                                             : EnvioLicitacaoSim::Licitacao;
                                               })),
             // "S" for a partnership participant holding an item of the process.
             elemento::gravado(elemento::texto(
                 QStringLiteral("OC_VENCEDOR"), [era](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                     if (!deParceria(r, era))
                         return QStringLiteral("N");
                     // Asks for at most one row, since only the existence of an item matters.
                     const QVariantList &item = e.procura(
                         QStringLiteral("SELECT FIRST 1 1 FROM LICITACAOITEM WHERE LIILICITACAO = :L AND "
                                        "LIILICITANTE = :P"),
                         {{QStringLiteral("L"), r.valorCampo(QStringLiteral("LILLICITACAO"))},
                          {QStringLiteral("P"), r.valorCampo(QStringLiteral("LILPESSOA"))}});
                     return item.isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
                 })),
             elemento::gravado(elemento::texto(QStringLiteral("OC_EMAIL"),
                                               [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                   // The staged address is cut to 100 characters, while
                                                   // the check below tests the whole one.
                                                   return r.campo(QStringLiteral("PESEMAIL")).left(100);
                                               }))});
        // The e-mail findings and the city stop come before the lookup of the process, so they
        // also arise for a bidder that is then left out.
        d.verifica = [era](ExecucaoRegistroSim &e, RegistroSim &r) {
            SimContexto &ctx = e.contexto();
            const QString numero = r.campo(QStringLiteral("LICNUMERO"));
            const QString pessoa = r.campo(QStringLiteral("PESCOD")) + u'-' + r.campo(QStringLiteral("PESNOME"));
            if (ctx.mostraDado)
                ctx.mostraDado(numero + u'-' + r.campo(QStringLiteral("LILPESSOA")));
            if (deParceria(r, era)) {
                const QString email = r.campo(QStringLiteral("PESEMAIL"));
                // Raises the same finding once per failed test, so "a@b" is reported twice.
                for (int i = 0; i < FalhasEmailParticipanteSim(email); ++i)
                    e.achado({OcorrenciaErro, Tabela, Relacao, QStringLiteral("E-mail"), QStringLiteral("E-mail Inválido"),
                              email, pessoa, {}});
            }
            // Only a city "0", empty or none stops the run; any other text is looked up.
            const QString cidade = r.campo(QStringLiteral("PESCIDADE")).trimmed();
            if (cidade.isEmpty() || cidade == QLatin1String("0")) {
                // Without a person row PESCOD is null and the bidder's own code stands in: bidder
                // 57 gives "Informe a cidade do Licitante - 57-", with no name after the dash.
                const QString codigo = r.valorCampo(QStringLiteral("PESCOD")).isNull()
                                           ? r.campo(QStringLiteral("LILPESSOA"))
                                           : r.campo(QStringLiteral("PESCOD"));
                e.para(QStringLiteral("Informe a cidade do Licitante - ") + codigo + u'-'
                       + r.campo(QStringLiteral("PESNOME")));
            }
            // Only a bidder of a staged process, of any competence, send type or governo.
            return e.existe(QStringLiteral("SIM_LI501"), {{QStringLiteral("LI_NUMERO"), numero}});
        };
    }
    // Must follow the other elements, since the governo is the last staged column, and precede the
    // copies of d made below.
    AcrescentaGovernoLicitacaoSim(d, era);
    // The values are positional. The last one silences key refusals in the later layouts, so a
    // repeated bidder raises no finding there.
    RecusaLicitacaoSim recusa{de2009 && !Auditoria2010LicitacaoSim(era) ? Relacao : Tabela, Relacao,
                              QStringLiteral("Licitação"), QStringLiteral("Registro não localizado na Tabela de Licitação"),
                              QStringLiteral("Registro já Existe no Banco"), !de2010};
    // Among the 2009 and audit eras only AuditoriaPosterior reports a duplicate; the 2010 layout
    // does so too.
    recusa.primariaEmSilencio = de2009 && era != Era::AuditoriaPosterior;
    d.recusaDetalhada = [recusa](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                                 const QString &textoBanco, int) {
        const QString numero = origem.text(QStringLiteral("LICNUMERO"));
        return AchadoRecusaLicitacaoSim(recusa, textoBanco, numero, numero);
    };

    // Copies d, so any change made to d after this point would not reach the result.
    DescricoesLicitacaoSim r{d, std::nullopt};
    if (!de2010) {
        // One line per staged participant; the modality from one staged row of
        // its process, the competence's of the governo first, else the latest; none, no line.
        DescricaoRegistroSim oc = PassagemParceriaSim(d, QStringLiteral("LT2011"), QStringLiteral("OC"),
                                                      QStringLiteral("535"), EnvioLicitacaoSim::Parceria,
                                                      {{QStringLiteral("LT_NUMERO"), FormaLinhaSim::Texto}});
        oc.condicaoLeitura = LicitacaoEnviadaSql(QStringLiteral("SIM_LT505.LT_NUMERO"));
        // The order of the calls is the order of the fields on the line.
        oc.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &linha) {
            using F = FormaLinhaSim;
            const auto campo = [&](const char *coluna, F forma) {
                AcrescentaValorLinhaSim(linha, forma, r.value(QString::fromLatin1(coluna)));
            };
            campo("LI_DATA_ABERTURA", F::Bruto);
            campo("LT_NUMERO", F::Texto);
            AcrescentaValorLinhaSim(linha, F::Texto,
                                    ColunaLicitacaoEnviadaSim(e, r.value(QStringLiteral("LT_NUMERO")),
                                                              QStringLiteral("LI_MODALIDADE_PROCESSO")));
            for (const char *c : {"LT_DOC_LICITANTE", "LT_LICITANTE", "LT_ENDERECO", "LT_FONE", "LT_CEP",
                                  "LT_MUNICIPIO", "LT_UF", "OC_VENCEDOR"})
                campo(c, F::Texto);
            campo("LT_DATA_REFERENCIA", F::Bruto);
            // The e-mail is staged whatever the year, but the line carries it only from exercise
            // 2019; for 2018 it ends with the reference month.
            if (e.contexto().Exercicio >= 2019)
                campo("OC_EMAIL", F::Texto);
        };
        r.parceria = oc;
    }
    // Works on the result rather than on d, so it has to come after the copy.
    EnvioAuditoriaLicitacaoSim(r, era);
    return r;
}

void LT505Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoLicitantesLT505(Era::Layout2010), ctx, db);
}

// The era follows the context's window, so one button serves both the shared and the per-governo
// later layouts.
void LT2011Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoLicitantesLT505(EraLicitacaoSimDe(ctx)), ctx, db);
}

void LT505_2009Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoLicitantesLT505(Era::Layout2009), ctx, db);
}

void RegistraEscritoresLicitantes(RegistroEscritoresSim &registro)
{
    // Only the 2009 writer is tied to a window here; the other two leave that argument to its
    // default.
    registro.registra(QStringLiteral("LT505_2009"), LT505_2009Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("LT505"), LT505Click);
    registro.registra(QStringLiteral("LT2011"), LT2011Click);
}
