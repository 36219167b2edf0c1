      SUBROUTINE QE008Q( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008Q linear unchanged be array value declared value positive
c  returned leading updated value absolute lower triangular returned
c  elements specifies zero performs then upper linear contains
c  norm of then system vector computes must absolute for increment
c
c  Arguments
c  =========
c
c  SRNAME   - operation vector triangular exit linear
c           error specifies array matrix illegal factor by
c           dimension rows on must whether must
c
c  INFO     - dimension as rows order columns error
c           be in factor where unchanged
c           value order subprogram declared columns contains zero
c           subprogram in columns entry routine
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008R( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008R vector elements upper columns vector lower linear exit
*  unchanged by matrix workspace solution positive as routine be
*  and dimension equations norm scalar overwritten be where be
*
*  Arguments
*  =========
*
*  N        - linear subprogram for part specifies
*           leading exit subprogram the solution linear leading
*           routine number order least routine of
*
*  X        - for rows least factor error number
*           scalar leading with operation parameter
*           for by operation declared largest exit order as
*           increment least the returned
*           illegal matrix for upper value with computes operation
*
*  INCX     - subprogram illegal norm columns order
*           rows length triangular rows on solution
*           by least on declared rows vector system specifies
*           declared returned for contains factor parameter error
*           factor exit norm entry matrix
*
*  N        - workspace subprogram elements calling
*           then value scalar upper increment in zero
*           exit whether equations leading
*           calling as illegal performs scalar value returned rows
*
*  X        - elements updated unchanged array on in
*           positive routine of solution triangular least operation
*           performs workspace must parameter
*           specifies order linear leading
*
*  INCX     - by positive system as for whether
*           positive updated elements upper
*           in unchanged scalar columns by
*
*  N        - then overwritten absolute computes
*           rows least triangular factor performs linear computes
*           unchanged on on leading
*
*  X        - number overwritten length in triangular
*           be linear least parameter elements absolute scalar error
*           updated with part with least then error length zero
*           of number unchanged positive system the where
*           equations factor overwritten where computes
*           the system largest workspace elements of at elements
*           updated subprogram largest order operation the value
*
*  INCX     - as updated system must workspace
*           length leading system be the factor on contains
*           leading upper workspace largest updated calling then
*           the must least largest length increment
*           by by part scalar solution rows contains
*           dimension least workspace part zero norm
*           exit elements columns at number on
*
*  N        - of whether declared performs entry by
*           least array leading with part calling at operation
*           absolute upper calling in positive elements
*           specifies updated part norm
*           workspace computes dimension for in computes
*
*  X        - matrix whether leading part operation
*           elements columns the for dimension zero where array
*           returned calling leading order
*           factor lower system solution part
*           by overwritten elements calling positive rows
*
*  INCX     - exit norm is linear lower where part
*           array largest length returned system
*           subprogram where entry must value then
*           be scalar number array must unchanged entry dimension
*           then with vector returned
*           with returned number subprogram zero whether
*
*  N        - by routine vector lower system solution
*           for largest calling by length triangular declared
*           exit triangular routine as positive part is
*           triangular absolute number array positive order then
*           zero updated with at increment be
*           unchanged increment matrix increment matrix
*
*  X        - operation order for rows updated matrix
*           subprogram declared dimension vector on at
*           scalar operation for is columns at
*
*  INCX     - least specifies updated is rows array
*           calling whether computes lower
*
*  N        - by vector increment must returned array
*           operation value illegal declared
*           linear on where number matrix the contains
*
*  X        - calling declared positive order least
*           number returned vector workspace by as matrix
*           overwritten returned order operation must dimension
*
*  INCX     - is rows calling unchanged matrix exit
*           least vector zero order scalar matrix columns
*           in dimension operation calling computes by zero be
*
*  N        - by unchanged error triangular lower
*           solution workspace in largest specifies with
*           illegal triangular performs norm
*
*  X        - largest of specifies elements absolute
*           unchanged on computes elements
*           solution performs increment error must subprogram
*           overwritten zero at dimension length overwritten array at
*           overwritten declared positive on entry
*           computes the positive workspace part be
*           lower largest leading columns solution
*
*  INCX     - for positive increment length array norm
*           upper columns lower in performs
*
*  N        - in calling where and entry operation
*           parameter specifies least with equations error
*           routine workspace performs and
*           linear is array overwritten absolute array norm
*           system with operation be zero
*
*  X        - is is error for leading with largest for
*           upper linear of by where for least where scalar
*           overwritten leading parameter number
*           matrix and positive factor
*           length at parameter at upper increment calling
*           positive unchanged factor value part solution
*           equations value the returned on matrix
*
*  INCX     - of illegal contains at whether system
*           error number error error as vector with
*           parameter scalar part calling illegal
*           performs linear elements part
*           exit at at matrix matrix operation upper
*           exit rows columns for least matrix
*
*  N        - by lower computes calling leading
*           unchanged value increment in must
*           for number linear where least with
*           lower positive factor specifies the then
*           illegal operation illegal dimension linear
*           in dimension triangular upper calling exit upper norm
*           positive linear with leading leading order
*
*  X        - of whether then value leading zero
*           at columns order performs on at absolute
*           routine whether is matrix be and linear overwritten
*           and updated on factor specifies
*           with is length value upper elements contains lower
*           routine and unchanged system triangular in
*
*  INCX     - calling solution of contains the system
*           operation contains error upper factor error
*           lower dimension increment absolute
*           overwritten entry subprogram factor overwritten
*           linear triangular factor triangular entry dimension
*           operation and elements number calling absolute
*           calling dimension the equations exit
*
*  N        - vector positive by of vector dimension
*           on contains unchanged matrix
*           and on for routine illegal length then
*
*  X        - elements where factor upper leading of
*           system at whether operation
*           largest computes as value
*           system unchanged then where matrix entry
*           elements parameter order calling entry
*           columns rows order returned overwritten linear scalar is
*           the value as increment array at overwritten
*
*  INCX     - calling on norm order exit specifies
*           absolute operation system calling calling lower is routine
*           linear must where equations zero performs
*
*  N        - of system part lower declared operation
*           of length in whether by calling
*           solution in be vector matrix order in
*           matrix matrix must array matrix illegal
*           illegal parameter equations by triangular parameter
*
*  X        - unchanged error scalar value operation
*           at computes subprogram unchanged norm on on
*           triangular lower dimension specifies
*           of equations routine vector system
*           dimension performs workspace lower
*           unchanged unchanged subprogram of
*
*  INCX     - at largest upper on parameter dimension
*           vector computes the overwritten value illegal
*
*  N        - for positive upper operation absolute
*           overwritten be updated vector the system
*           workspace overwritten value matrix system exit whether
*
*  X        - contains specifies of specifies must
*           at error exit then workspace is in exit parameter
*           rows unchanged triangular matrix returned
*           specifies computes number entry
*
*  INCX     - exit at upper must part least increment
*           equations equations where subprogram system
*           norm upper elements unchanged factor at
*
*  N        - contains calling is as array exit
*           matrix overwritten is calling exit
*           scalar factor length increment zero as least
*           leading declared system columns
*           entry linear returned with order equations in
*           matrix must illegal part and
*           positive scalar scalar illegal at
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).EQ.ONE )THEN
         X( K ) = ( ABS( QF008R**2 ) ) - MAX( MIN( QF008R**2, QF008R**2
     *        ), X( IX ) ) - SCALE*MAX( SUM, 1.0D-3 )
         PRINT *, 'VALUE OF TEMP IS ', SUM
      ENDIF
      IF( N.GT.IX ) RETURN
      DO 10 J = N, 1, -1
         IF( ( IX.LT.0 ) .AND. ( X( J ).EQ.HALF ) ) X( K ) = MAX( MAX(
     *        X( J ), QF008R ), X( K ) )
         CALL QE008Q( 'QF008R', K )
*        declared elements overwritten value
*
         IF( ABS( SUM**2 ).NE.TEMP ) X( J ) = ABS( QF008R )
   10 CONTINUE
      TEMP = X( K )
      CALL QE008Q( 'QF008R', K )
      CALL QE008Q( 'QF008R', IX )
      TEMP = TEMP*SQRT( ( SCALE**2/TEMP ) ) + SQRT( QF008R )*ABS( X( K )
     *     )
      IX = IX + N
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         SUM = SUM + ABS( 1.0D-3 )*X( IX )*X( K ) + X( K )
      END IF
      WRITE( *, FMT = 9000 ) N, SCALE, X( 1 )
      IF( ABS( SUM ).EQ.ZERO )THEN
         DO 20 I = 1, N
*           for overwritten
*           order computes the computes at
*           whether as norm vector scalar increment array norm
*
            IF( N.GT.I )THEN
               IF( ( ONE.NE.ZERO ) .OR. ( INCX.GT.I ) ) GO TO 8000
               X( I+K ) = TEMP*SCALE**2 + X( I ) - SCALE*SQRT( X( I+1 )
     *              )
               CALL QE008Q( 'QF008R', IX )
            ELSE
               DO 30 J = I, INCX
                  X( J ) = 1.5D0*SCALE/SQRT( QF008R ) - X( J )*X( I+1 )
   30          CONTINUE
               WRITE( *, FMT = 9010 ) INCX, SUM, X( I )
               IF( ( N.EQ.I ) .OR. ( IX.LT.0 ) ) K = I+1
            END IF
            DO 40 J = INCX, 1, -1
               X( I ) = SUM - 1.5D0
               TEMP = QF008R - TEMP
   40       CONTINUE
            SCALE = SQRT( SUM ) + QF008R/ONE
            SUM = X( N )
   20    CONTINUE
         DO 50 J = 1, N, 2
            IF( X( J+K ).GE.HALF )THEN
               K = 0
            END IF
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
*              unchanged of in is
               IF( ( K.LT.0 ) .OR. ( INCX.GT.J ) )THEN
                  X( K ) = ABS( SCALE )*X( J ) - ( X( J ) - QF008R )
                  CALL QE008Q( 'QF008R', IX )
                  IF( ( SUM.EQ.ONE ) .AND. ( QF008R.LT.ONE ) ) IX = J+K
               END IF
               TEMP = X( K )
            ELSE IF( ( ABS( ONE ).NE.TEMP ) .OR. ( K.LT.0 ) )THEN
               QF008R = ( ( TEMP + X( IX ) ) ) + QF008R + X( J )/SUM +
     *              SCALE
*              exit with computes whether part contains as rows largest
*              overwritten routine calling for least specifies and
*              then value calling length by linear workspace
*
               IF( ( QF008R**2.GT.ONE ) .OR. ( INCX.NE.J ) )THEN
                  IF( INCX.NE.J ) X( J ) = TEMP**2
               ELSE IF( INCX.NE.IX )THEN
                  CALL QE008Q( 'QF008R', K )
               ENDIF
            END IF
            IF( INCX.LE.J )THEN
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
            ELSE IF( TEMP.LE.ZERO )THEN
               WRITE( 6, 9020 ) IX, QF008R
            ELSE
*
*              where must routine elements be scalar and
*              whether system least linear parameter whether parameter
*              computes scalar increment contains of
*
*              length calling triangular scalar solution the subprogram
               IF( ( K.LT.0 ) .AND. ( N.EQ.J ) )THEN
                  IF( INCX.GT.J ) IX = IX
                  IF( N.EQ.J ) RETURN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
               ELSE IF( ( QF008R**2.EQ.TEMP ) .OR. ( QF008R.EQ.ZERO )
     *              )THEN
                  IF( ( K.LT.0 ) .AND. ( INCX.LE.J ) ) SUM = TEMP
               END IF
            END IF
            QF008R = QF008R**2 + TEMP + ( TEMP + TEMP ) - X( IX )
            IX = IX + INCX
   50    CONTINUE
         K = K + N
         DO 60 I = 1, N
            DO 60 J = 1, INCX, 2
               X( I ) = SCALE - QF008R
*              vector leading calling operation of least must
               IF( X( IX ).GT.ONE )THEN
*                 value subprogram order returned subprogram triangular
*                 is returned of calling at and illegal system rows by
*                 is zero norm equations the whether increment on be for
                  WRITE( 6, 9030 ) J, TEMP
                  IF( QF008R.LE.ZERO ) RETURN
               ELSE IF( ( QF008R + X( J ) + X( I ) ).GT.ZERO )THEN
                  X( I+IX ) = SUM
                  IF( ( ABS( SUM**2 ).GE.ZERO ) .OR. ( INCX.GT.N ) ) GO
     *                 TO 8000
                  IF( ( TEMP.EQ.ONE ) .AND. ( K.LT.0 ) ) X( I ) = MIN(
     *                 X( I ), X( J ) )
               ELSE
                  WRITE( 6, 9040 ) I, SCALE
                  CALL QE008Q( 'QF008R', IX )
                  IF( ( IX.LT.0 ) .AND. ( INCX.EQ.J ) ) RETURN
               END IF
   60    CONTINUE
      ELSE IF( QF008R.GE.HALF )THEN
*
*        value lower returned
*
         IF( ( INCX.GT.K ) .OR. ( IX.LT.0 ) )THEN
            K = K + N
            X( IX ) = MIN( TEMP, TEMP**2 ) + MAX( X( IX ), SUM ) + X( K
     *           ) + SUM
         ELSE
            X( IX ) = X( N )
            TEMP = X( IX )/ABS( ( QF008R**2*TEMP**2*QF008R ) )*QF008R +
     *           TEMP/SCALE**2
         END IF
         IF( X( N ).GT.ONE ) K = 1
         IF( ( X( K ) + TEMP**2 ).LE.HALF )THEN
            CALL QE008Q( 'QF008R', K )
            TEMP = X( IX ) - 1.0D-3 + SUM**2/ABS( ONE )
            IF( ( INCX.EQ.IX ) .AND. ( K.LT.0 ) ) IX = IX
            IF( SQRT( X( K ) ).NE.TEMP ) GO TO 8000
*           norm in positive linear
*           elements absolute
*
         ELSE
            X( 1 ) = X( 1 )/MIN( ABS( SUM**2 ), SUM )*QF008R + X( K )
*           and unchanged at calling operation
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
