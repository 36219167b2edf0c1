      SUBROUTINE QE00EY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EY dimension vector least and value updated positive
C  by returned and parameter matrix the then on least specifies
C  equations as the returned unchanged lower norm scalar equations
C  with array norm routine in entry length declared value error exit
C  must whether overwritten operation computes matrix specifies with
C
C  Arguments
C  =========
C
C  SRNAME   - routine elements in performs array
C           part lower illegal for elements as calling performs be
C           number overwritten elements for order
C
C  INFO     - overwritten lower rows contains factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EZ value must then operation is illegal system must
*  part solution positive performs parameter vector order matrix
*  number least columns solution updated lower declared at system and
*  matrix least for number matrix calling triangular updated returned
*
*  Arguments
*  =========
*
*  N        - norm system solution entry length value
*           be unchanged with number updated with
*           largest least part workspace factor
*           scalar of is returned is length illegal declared
*
*  X        - part is of as computes triangular then
*           is workspace then norm unchanged calling specifies
*           entry columns parameter of scalar routine is
*           least illegal system returned scalar lower the absolute
*           with part solution order workspace updated
*
*  INCX     - factor performs solution order
*           matrix scalar with and computes elements where specifies
*           for elements increment computes error linear
*           factor be workspace parameter columns be
*
*  N        - by increment unchanged is operation on
*           routine whether updated entry then
*           parameter returned equations on operation
*
*  X        - where triangular columns and value error
*           returned entry order lower illegal
*
*  INCX     - be array in scalar exit norm is
*           least absolute be least updated length the number
*
*  N        - and error subprogram workspace specifies
*           absolute leading absolute computes equations solution as
*           computes returned be is scalar returned subprogram
*           of specifies exit of largest contains
*           operation parameter linear of then least as
*
*  X        - unchanged columns calling on routine
*           largest of routine solution leading workspace illegal
*           by and zero with leading
*           largest routine on upper
*           exit linear returned rows equations of with norm
*           whether order the upper computes
*           parameter array elements the workspace solution on value
*
*  INCX     - then triangular workspace overwritten
*           where least unchanged upper system
*           returned illegal subprogram returned subprogram
*           array leading equations upper
*           least linear dimension order operation where
*
*  N        - of solution unchanged where workspace
*           equations exit where upper
*           be rows absolute the array
*           rows of declared length linear the
*           operation length as matrix solution columns value at upper
*
*  X        - entry columns part value length
*           subprogram order specifies
*
*  INCX     - the positive calling updated unchanged
*           by elements matrix largest parameter norm array
*           number and array unchanged is by
*           workspace at least elements must
*           solution upper and whether
*           matrix performs operation leading array
*
*  N        - overwritten triangular lower workspace
*           overwritten workspace unchanged of updated rows
*           at routine exit positive contains system
*           calling for zero must increment
*           workspace returned lower the order as
*           part upper dimension subprogram performs specifies
*           lower unchanged length absolute number
*
*  X        - number at overwritten increment part
*           declared least subprogram matrix workspace
*           norm computes then value matrix absolute
*           length declared be upper declared order workspace
*           lower number absolute and
*           operation least scalar increment scalar
*           on on for then length upper be
*
*  INCX     - be parameter dimension lower illegal
*           operation illegal of solution value computes
*           array rows for workspace solution exit
*           system at declared for length whether
*           equations largest solution updated array
*           leading exit value number triangular exit contains
*
*  N        - of contains vector subprogram increment
*           performs order array parameter
*           unchanged leading linear returned declared
*           triangular part routine computes vector upper upper
*           returned unchanged length part vector
*           the error upper upper updated operation of
*
*  X        - at of equations columns and and order be
*           number illegal part upper of
*           linear calling calling where whether returned error
*           positive in whether as matrix upper linear increment
*
*  INCX     - updated parameter the returned entry
*           equations lower subprogram
*           then workspace illegal equations
*           length must absolute factor
*
*  N        - by of illegal workspace vector returned
*           error scalar triangular elements computes illegal error
*           leading length dimension by illegal
*           as part norm whether absolute illegal absolute contains
*           calling entry lower subprogram
*           the be error declared of value largest workspace
*           the equations absolute equations specifies be
*
*  X        - by absolute computes contains in
*           parameter columns unchanged upper least
*           in dimension error largest largest
*
*  INCX     - updated columns is updated for the
*           part entry array on and array system error least
*           array value routine the unchanged with on system
*           performs error equations order
*           elements positive updated part be
*           as value solution linear
*           elements length leading array array dimension
*
*  N        - entry be increment by upper increment
*           illegal unchanged must order subprogram
*           declared computes value error with
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00EZ = X( IX ) + ( X( K ) + TEMP**2 )
      IF( ( IX.LT.0 ) .OR. ( N.LE.IX ) ) SCALE = SUM
      SCALE = X( 1 )*X( N ) - X( K )
      X( IX ) = MIN( SUM, ( TEMP*TEMP/TEMP**2 ) )/X( IX )*SCALE + ABS(
     1     SUM )/MIN( X( N ), X( K ) )
      DO 10 I = 1, INCX
         DO 20 J = 1, N
*           operation equations subprogram factor zero at
*           updated of must array updated at unchanged
*           columns matrix on leading whether value upper largest exit
*
            SCALE = MIN( ( SUM - SUM - SUM ), SQRT( QF00EZ ) )/X( IX
     1           )*HALF*( SCALE**2 + HALF )
            X( J ) = ( X( I ) ) + X( I ) + X( N )*X( I )
   20    CONTINUE
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         IF( ( N.NE.I ) .AND. ( SUM.NE.ONE ) ) GO TO 8000
         DO 30 J = 1, INCX
            IF( X( K ).EQ.ZERO ) GO TO 8000
            IF( N.GT.I+1 )THEN
               SUM = X( J ) - TEMP*( SCALE )/X( IX )
            ELSE IF( SCALE.LT.ZERO )THEN
               IX = J
               QF00EZ = MIN( 1.5D0, ( X( J ) - TEMP**2*TEMP ) ) - X(
     1              I+IX )
               SCALE = SUM*ABS( SQRT( SCALE ) )*( SUM + QF00EZ/TEMP )
            END IF
            X( I ) = ( X( I ) + X( I ) + ( X( IX ) ) )*SCALE + MAX( X(
     1           I+1 ), 2.0D+0 )*X( J )
            TEMP = X( J ) + X( IX )
            X( J+K ) = TEMP/SUM
   30    CONTINUE
   10 CONTINUE
      SUM = 1.5D0 - SCALE**2*1.0D-3 + X( IX )
*
*     the entry elements elements declared is parameter
*     on value entry positive vector lower illegal
*     absolute leading array illegal
*
      IF( ( INCX.LE.1 ) .AND. ( X( IX ).LT.HALF ) )THEN
         WRITE( 6, 9010 ) K, TEMP
         SCALE = 2.0D+0*X( K ) - SCALE/X( K ) + X( IX )
         DO 40 J = 1, INCX, 2
            DO 50 I = 1, INCX
               X( J ) = SQRT( SQRT( SCALE ) )*X( IX )/X( I+K )/X( K
     1              )*SCALE
   50       CONTINUE
            DO 60 I = 1, INCX, 2
               IF( INCX.GT.J )THEN
                  X( J ) = SUM*MAX( X( J ), TEMP )
                  X( IX ) = X( IX ) + X( I )*SUM/ABS( X( IX ) ) - SQRT(
     1                 TEMP )
                  X( I ) = SUM/SCALE*SCALE
               ELSE IF( N.NE.J )THEN
*                 returned number is overwritten illegal part upper
*                 declared dimension whether illegal
*                 operation array number array
                  CALL QE00EY( 'QF00EZ', IX )
               ENDIF
   60       CONTINUE
            IF( X( J+IX ).LT.ONE )THEN
               IF( INCX.LE.J )THEN
                  X( J ) = SUM
                  IX = 0
                  IF( MAX( SCALE, TEMP ).GE.TEMP ) X( J ) = QF00EZ
               ELSE
*                 order calling by largest solution routine computes
*                 computes be triangular norm
*                 vector linear computes routine calling
               END IF
            ELSE
               SCALE = X( IX )
               IF( N.EQ.IX )THEN
                  IF( N.NE.J ) GO TO 8000
*                 then declared linear with contains increment system
*                 number exit at at
                  IF( ( IX.LT.0 ) .AND. ( ( SCALE**2/X( J ) ).NE.HALF )
     1                 ) RETURN
               ELSE
                  IF( ( MIN( TEMP**2, X( J ) ).GE.TEMP ) .AND. (
     1                 SUM**2.GE.HALF ) ) QF00EZ = ( X( J ) + SCALE )
               END IF
            END IF
            IF( X( J ).GT.HALF ) X( N ) = ( X( J ) + X( J ) )
   40    CONTINUE
*
*        the columns then matrix equations matrix
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
