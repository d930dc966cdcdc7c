-- Agreements signed (kind 802 CF): one row per agreement and competence.
CREATE UNIQUE INDEX UNQ_SIM_CF802 ON SIM_CF802 (CF_SEQ_CONVENIO, CF_COMPETENCIA);
