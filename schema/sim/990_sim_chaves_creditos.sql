-- The credit kinds' keys, within a competence and a send: an opening (701) is
-- its decree date and sequence in an organ and unit; an annulment financing
-- it (702) one budget line of that opening; a movement between sources (705)
-- its date, sequence and type of one governo. A row without date or sequence
-- is not compared (the expression is null); a null send type or governo
-- equals another.
CREATE UNIQUE INDEX UNQ_SIM_CA701 ON SIM_CA701 COMPUTED BY
    (CA_COMPETENCIA || '|' || COALESCE(CA_CODIGO_MUNICIPIO, '') || '|' || COALESCE(CA_EXERCICIO, '') || '|'
     || COALESCE(CA_CODIGO_ORGAO, '') || '|' || COALESCE(CA_CODIGO_UNIDADE, '') || '|'
     || CAST(CA_DATA_ABERTURA AS VARCHAR(11)) || '|' || CAST(CA_SEQ_DIA_ABERTURA AS VARCHAR(11)) || '|'
     || COALESCE(TPENVIO, ''));

CREATE UNIQUE INDEX UNQ_SIM_FA702 ON SIM_FA702 COMPUTED BY
    (FA_COMPETENCIA || '|' || COALESCE(FA_CODIGO_MUNICIPIO, '') || '|' || COALESCE(FA_EXERCICIO, '') || '|'
     || CAST(FA_DATA_ABERTURA AS VARCHAR(11)) || '|' || CAST(FA_SEQ_DIA_ABERTURA AS VARCHAR(11)) || '|'
     || COALESCE(FA_CODIGO_ORGAO, '') || '|' || COALESCE(FA_CODIGO_UNIDADE, '') || '|' || COALESCE(FA_CODIGO_PA, '')
     || '|' || COALESCE(FA_NUMERO_PA, '') || '|' || COALESCE(FA_ELEMENTO, '') || '|' || COALESCE(FA_GRUPO_FONTE, '')
     || '|' || COALESCE(FA_ESPECIFICA_FONTE, '') || '|' || COALESCE(TPENVIO, ''));

CREATE UNIQUE INDEX UNQ_SIM_MF705 ON SIM_MF705 COMPUTED BY
    (MF_COMPETENCIA || '|' || COALESCE(MF_CODIGO_MUNICIPIO, '') || '|' || COALESCE(MF_EXERCICIO, '') || '|'
     || CAST(MF_DATA_MOD AS VARCHAR(11)) || '|' || CAST(MF_SEQ_DIA_MOD AS VARCHAR(11)) || '|'
     || COALESCE(MF_TIPO_MOD, '') || '|' || COALESCE(CAST(GOVERNO AS VARCHAR(11)), '') || '|'
     || COALESCE(TPENVIO, ''));
