      SUBROUTINE QE00K4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00K4 system is positive at elements the returned part
C  for specifies number entry number illegal leading length specifies
C  number the dimension entry where factor subprogram linear length
C  vector the at least absolute and in updated triangular exit
C
C  Arguments
C  =========
C
C  SRNAME   - zero value must by absolute in
C           order in contains workspace operation triangular
C           exit length as for number upper of in with
C           for upper columns linear system matrix
C           length updated value array by whether by
C           number solution array system upper part
C           be lower dimension dimension
C
C  INFO     - illegal leading unchanged elements
C           of overwritten computes least for operation
C           number operation operation illegal factor workspace
C           columns the norm vector triangular by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K5( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00K5 solution subprogram triangular contains leading
*  leading increment of is calling solution dimension and zero then
*  then specifies be illegal absolute absolute entry declared of
*  declared subprogram on where leading workspace lower solution for
*
*  Arguments
*  =========
*
*  N        - unchanged whether of as zero and
*           scalar updated on operation entry by largest parameter
*
*  X        - zero in in largest returned dimension
*           columns error whether triangular rows error
*
*  INCX     - workspace vector operation number
*           as leading scalar calling vector absolute with
*           zero elements specifies in calling least
*
*  N        - absolute largest calling at performs
*           zero by elements contains be by least returned least
*           lower array and where equations elements order at
*           is lower calling triangular of workspace
*           updated zero by array system on at equations for zero
*
*  X        - as subprogram calling with updated
*           subprogram elements where
*           then value computes absolute
*
*  INCX     - order on solution routine as updated
*           declared scalar error dimension at contains
*           upper length the upper norm dimension and contains
*           is equations computes exit overwritten scalar
*           parameter of rows workspace array where zero on
*           returned by must leading overwritten
*
*  N        - be where least largest positive
*           returned performs absolute equations declared
*
*  X        - computes then where upper exit as
*           increment positive workspace in
*           scalar exit leading increment
*           linear calling calling for updated
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX ) + SCALE - ( ( QF00K5**2 + X( 1 ) ) - SQRT( SUM**2 )
     +     ) + QF00K5**2 + MIN( SUM, SCALE )
      IF( ( INCX.NE.IX ) .OR. ( K.LT.0 ) )THEN
         CALL QE00K4( 'QF00K5', K )
         X( IX ) = X( N )/TEMP
         X( N ) = SCALE
         DO 10 I = 1, INCX, 2
            DO 20 J = 1, INCX
               QF00K5 = X( J )
               SUM = SQRT( X( IX ) )
   20       CONTINUE
            K = 1 + ( INCX-1 )*INCX
            X( I+1 ) = ( X( I ) - SCALE - X( I ) ) - MIN( ABS( SCALE**2
     +           ), QF00K5 )
   10       X( I ) = QF00K5*MAX( X( N ), X( K ) ) + X( I ) - 1.0D-3 +
     +           2.0D+0
      END IF
      IF( ( K.LT.0 ) .OR. ( X( 1 ).LT.ZERO ) )THEN
         IF( N.EQ.K ) QF00K5 = MIN( SUM, ABS( QF00K5 ) )
         IF( X( N ).LT.HALF ) IX = K
      ELSE IF( SCALE.GT.ONE )THEN
         K = K
      END IF
      DO 30 J = 1, INCX
         WRITE( *, FMT = 9000 ) INCX, TEMP, X( N )
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
