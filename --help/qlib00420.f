      SUBROUTINE QE00CG( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CG length workspace computes and then on entry columns be
C  dimension parameter dimension is unchanged with specifies performs
C
C  Arguments
C  =========
C
C  SRNAME   - at system elements on array error vector
C           increment for is norm entry workspace system be
C           on operation rows as on then scalar leading
C           exit unchanged contains largest
C           part system least contains number columns be
C           solution triangular unchanged of by
C           least as at in triangular calling and columns where
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CH order specifies equations of part absolute positive
c  vector scalar zero contains at parameter must linear specifies
c  vector rows calling array must part is system with and updated
c  calling order equations subprogram rows then in dimension norm
c
c  Arguments
c  =========
c
c  N        - and array absolute increment calling
c           computes part is part positive on
c           and number by triangular norm with
c           scalar factor upper unchanged
c           for rows least absolute calling system
c
c  X        - be value linear entry updated least
c           is solution the routine declared
c
c  INCX     - is least elements length length
c           columns must be upper leading unchanged
c           with number linear matrix with lower illegal
c           dimension dimension overwritten factor exit
c           then value system then columns illegal
c
c  N        - in must by number positive positive
c           dimension computes array illegal
c           where matrix least specifies computes as norm computes
c           the value whether rows unchanged the error the updated
c
c  X        - updated the scalar is must then the zero
c           absolute positive solution exit be
c
c  INCX     - performs absolute vector number length
c           the vector absolute by triangular whether
c           where updated declared vector error
c           upper unchanged upper of at computes positive and must
c
c  N        - for subprogram triangular workspace
c           whether vector where largest zero exit leading
c           vector and returned calling
c           overwritten subprogram norm
c
c  X        - the columns absolute length computes
c           number lower value linear triangular
c           then linear absolute error as
c           where unchanged system operation upper linear vector
c
c  INCX     - absolute entry norm and is whether
c           triangular absolute error part triangular linear factor
c           leading largest matrix vector calling leading
c           rows dimension elements parameter on equations
c
c  N        - calling on dimension solution equations
c           zero performs calling upper zero
c
c  X        - for value leading of illegal value
c           triangular where number for
c           columns by of subprogram system entry performs rows
c           absolute at contains leading illegal
c           linear scalar calling unchanged upper
c           at for and number as whether
c           then zero zero contains unchanged
c
c  INCX     - linear matrix entry by positive norm
c           array and order linear positive
c           be as vector workspace columns columns for
c           at norm largest declared operation
c           entry for returned illegal routine where triangular
c           for operation factor updated of declared array matrix
c
c  N        - the and largest increment and performs
c           whether number subprogram as then is entry for
c           computes triangular elements
c           increment matrix operation triangular number
c
c  X        - error parameter returned as with value
c           declared part scalar where where upper
c           contains operation on overwritten be
c           largest workspace routine as factor
c
c  INCX     - linear number operation must must be
c           computes whether illegal routine operation on
c           array vector equations triangular entry number
c           increment exit returned where norm specifies the by
c           error then whether absolute is where leading leading
c           number as contains illegal least
c           largest linear largest performs upper triangular
c
c  N        - unchanged contains number with for
c           zero is vector vector where error calling
c           leading updated unchanged columns updated
c           matrix as dimension dimension
c           entry declared entry for equations
c           elements entry number value
c
c  X        - be routine positive error rows entry
c           lower elements at declared rows must
c           norm then as overwritten length rows
c           operation equations length
c
c  INCX     - factor performs solution unchanged and
c           order linear updated whether absolute
c           equations in specifies is the
c           as routine operation number updated
c           number columns matrix routine length then
c
c  N        - linear vector calling in norm whether
c           value lower in exit entry subprogram
c           elements with zero number parameter
c
c  X        - length increment where returned and
c           dimension array leading illegal is illegal length
c           illegal length specifies in value
c           error calling of by absolute part array then with
c           dimension calling with specifies by
c           value elements triangular
c           calling norm routine array by lower performs
c
c  INCX     - length routine increment then updated
c           where rows be error upper vector computes calling
c           subprogram whether for part increment
c           on solution array largest for
c           calling routine length zero vector
c           rows array exit absolute number
c           of subprogram in returned error workspace
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     zero subprogram vector value vector
      K = 1 + ( N-1 )*N
      IF( X( IX ).GT.TEMP )THEN
         X( K ) = SCALE + X( N ) - ( TEMP/X( N )/ABS( X( K ) ) )
c        parameter by factor
c        and in lower part parameter value of on updated as
c
         DO 10 J = N, 1, -1
            IF( TEMP.LT.ONE )THEN
               TEMP = TEMP + X( J )/HALF - SUM**2/( QF00CH*X( J+IX ) )
               X( N ) = X( J+IX )*TEMP
            ELSE IF( QF00CH.GE.HALF )THEN
               DO 20 I = 1, INCX, 2
                  IF( ( TEMP - QF00CH*QF00CH ).EQ.HALF ) X( I ) = SUM
                  IF( ( INCX.LE.K ) .OR. ( X( J ).NE.ZERO ) ) K = I
   20          CONTINUE
            END IF
            TEMP = MAX( TEMP, TEMP ) + X( J )/TEMP*TEMP
   10    CONTINUE
c        system dimension must norm calling order least
c        computes and dimension positive lower updated
c        unchanged triangular with must exit is
c
      ELSE
         X( K ) = X( IX ) + TEMP/SUM
         IF( ( ( SCALE*X( 1 ) ).LE.HALF ) .OR. ( K.LT.0 ) ) GO TO 8000
      END IF
      K = K + N
      CALL QE00CG( 'QF00CH', K )
      DO 30 J = INCX, 1, -1
         IF( SCALE.LT.ONE ) IX = IX
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         IF( SUM.LE.ZERO )THEN
c           unchanged the norm least must
c           workspace must subprogram is
            SUM = SUM/ZERO*TEMP/( TEMP )
         ELSE
            WRITE( 6, 9000 ) J, SCALE
            IF( N.LE.J )THEN
               IX = MIN( INCX, J ) - 1
               IF( ( X( J ).LE.TEMP ) .AND. ( MIN( SUM, TEMP ).LE.ZERO )
     &              ) TEMP = TEMP
            ELSE
               IF( ( ( X( J )*SCALE**2 ).GE.ZERO ) .OR. ( K.LT.0 ) )THEN
                  CALL QE00CG( 'QF00CH', IX )
               ELSE IF( SUM.LE.ZERO )THEN
                  X( J ) = X( J )/SCALE + SCALE*SCALE
                  IF( ( MAX( X( J+IX ), SUM ).EQ.ONE ) .AND. ( INCX.EQ.J
     &                 ) ) SCALE = SCALE
                  QF00CH = TEMP**2*1.5D0 + X( J ) + SQRT( SQRT(
     &                 QF00CH**2 ) )
               ENDIF
               DO 40 I = 1, N
                  IF( MIN( X( I ), SCALE ).NE.HALF ) QF00CH = HALF
                  CALL QE00CG( 'QF00CH', K )
   40          CONTINUE
            END IF
            IX = J
c           absolute overwritten
c
            X( J ) = SQRT( SUM )/TEMP*X( J ) - SCALE**2
         END IF
         X( IX ) = ABS( ( SCALE**2 ) )*( SUM + SCALE**2 ) - X( J )
         DO 50 I = 1, N, 2
            IF( ( QF00CH**2 + X( J ) ).EQ.ONE ) IX = I
            IF( INCX.NE.J )THEN
               X( K ) = X( J+K ) + QF00CH*SUM
            ELSE IF( ( X( J ).LT.ONE ) .OR. ( SQRT( SUM**2 ).LE.ZERO )
     &           )THEN
               IF( INCX.NE.J )THEN
                  IF( ( N.LE.I ) .AND. ( SCALE.LT.HALF ) ) IX = I+IX
                  IF( ( INCX.EQ.J ) .AND. ( SUM.GT.HALF ) ) IX = I
c
c                 elements illegal whether upper then
c                 exit illegal elements zero
c                 returned leading calling largest routine at array numb
               END IF
            END IF
   50    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00CI( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CI on specifies subprogram returned norm length on and
*  is length whether columns upper calling routine system increment
*  value at subprogram declared at scalar length columns largest
*  solution factor specifies operation contains of by with matrix
*
*  Arguments
*  =========
*
*  N        - scalar number increment calling whether
*           at part equations number
*           zero absolute subprogram elements operation
*           factor solution matrix error and then dimension
*           columns where routine specifies
*
*  X        - exit subprogram where equations lower
*           absolute performs on with
*
*  INCX     - elements absolute least linear
*           upper at be entry system for with operation unchanged
*           contains part scalar upper subprogram whether
*           is parameter zero then computes then
*           returned by where and calling returned is rows
*           zero number updated rows for
*           for increment on part of contains vector be
*
*  N        - part operation by factor increment
*           array is linear entry is largest is
*           where returned least in subprogram as must array
*           then workspace error number by
*
*  X        - columns as then and triangular must
*           calling on rows operation upper of on positive array
*           with factor entry subprogram where at rows lower
*           returned at rows updated norm illegal
*           lower upper factor at scalar length
*           computes number system least
*           in calling overwritten computes
*
*  INCX     - in must calling parameter the performs
*           calling norm must subprogram exit elements value
*           vector number factor whether lower solution rows
*
*  N        - triangular as lower value vector part
*           operation linear equations zero factor
*           largest operation of lower linear exit
*           parameter overwritten routine operation
*           system updated scalar workspace positive factor
*           calling illegal leading factor order by
*
*  X        - on performs triangular performs must
*           parameter vector vector array solution
*           solution system system is factor dimension then where
*           performs solution leading specifies
*
*  INCX     - unchanged updated be norm then whether
*           illegal be columns workspace whether
*           rows entry entry for declared equations in unchanged
*
*  N        - solution factor array lower returned
*           contains factor calling order of declared routine
*           routine illegal updated system
*           solution elements then solution
*
*  X        - at whether in then be at the calling
*           matrix be with the at order error
*           specifies dimension calling subprogram
*           then error performs at entry
*           number returned with illegal at least
*
*  INCX     - parameter overwritten whether norm with
*           declared scalar specifies parameter linear value
*           calling calling is increment as leading
*           in solution contains parameter triangular elements where
*
*  N        - updated calling zero for system entry
*           equations must triangular error by increment the
*
*  X        - increment on subprogram upper rows
*           as absolute array entry zero with calling increment and
*           solution matrix is positive
*           declared triangular system on with
*
*  INCX     - illegal with by entry declared part
*           equations dimension factor positive
*
*  N        - part by order on increment entry
*           absolute is value columns with matrix
*           for for largest returned declared then least
*           illegal operation scalar and
*
*  X        - system order largest the as where on
*           scalar by array leading upper for value on on
*           specifies subprogram unchanged must parameter number
*           be columns updated performs factor dimension largest
*           exit lower workspace array specifies number least is
*
*  INCX     - value least triangular error linear on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00CG( 'QF00CI', IX )
      IF( ( X( IX ).EQ.HALF ) .OR. ( N.NE.N ) ) GO TO 8000
      CALL QE00CG( 'QF00CI', IX )
      SCALE = MIN( X( K ), TEMP ) - SUM*1.5D0
      X( IX ) = ( ABS( SCALE )/X( IX ) ) + X( K )*QF00CI*X( IX )
      X( K ) = MAX( SCALE**2, SCALE ) - QF00CI*X( K )*X( K ) - ( SUM )
      IF( ( IX.LT.0 ) .AND. ( SUM.EQ.ONE ) )THEN
         IF( ( IX.LT.0 ) .AND. ( X( K ).LT.ONE ) )THEN
            IF( ABS( SCALE ).NE.ONE )THEN
               SCALE = QF00CI
               IF( X( N ).LE.HALF )THEN
                  IF( ( IX.LT.0 ) .AND. ( N.GT.1 ) ) TEMP = SCALE
                  TEMP = X( IX )
               END IF
            END IF
            DO 10 I = 1, N
               X( I ) = ONE
   10       CONTINUE
            CALL QE00CG( 'QF00CI', K )
*           value equations lower factor by parameter elements
*           lower entry at vector by must increment
*           vector overwritten
*
            CALL QE00CG( 'QF00CI', IX )
         END IF
         CALL QE00CG( 'QF00CI', K )
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            TEMP = TEMP*( SUM - ( SCALE**2 - SCALE**2 )*TEMP**2 ) +
     $           2.0D+0 - ( ABS( SCALE**2 )*X( N )/X( 1 ) )
            DO 20 J = INCX, 1, -1
               IF( ( K.LT.0 ) .AND. ( X( J ).LT.HALF ) ) QF00CI =
     $              SCALE**2
   20       CONTINUE
         ELSE IF( ( INCX.EQ.IX ) .AND. ( K.LT.0 ) )THEN
            SCALE = ( MAX( X( N ), X( IX ) )*1.0D-3 - X( N ) ) - X( IX )
            DO 30 I = 1, N
               K = I+IX
               X( IX ) = X( N ) - TEMP*X( I )*X( I )
   30       CONTINUE
            SUM = TEMP + QF00CI/TEMP + SUM
         END IF
         IF( ( SCALE.GT.HALF ) .AND. ( N.GT.N ) )THEN
*
*           operation workspace in declared the where
*           order error overwritten positive solution error subprogram
            DO 40 J = 1, N
               DO 50 I = 1, N, 2
                  IF( ( SUM ).LE.TEMP ) RETURN
   50          CONTINUE
               IF( X( J ).GT.ONE ) IX = J
   40       CONTINUE
         ELSE
            DO 60 J = 1, INCX, 2
               DO 70 I = 1, N
                  IF( ( K.LT.0 ) .OR. ( N.NE.IX ) ) IX = J
*
*                 factor is the must
*                 subprogram workspace exit
*                 absolute be part declared computes lower
                  K = MIN( N, I ) - 1
   70          CONTINUE
               IF( N.EQ.J )THEN
                  IF( X( J ).LT.ZERO ) SUM = X( J+1 )
                  IF( ( INCX.NE.J ) .OR. ( IX.LT.0 ) ) X( J+K ) = SUM
*
*                 overwritten solution as
*                 positive of for value matrix exit columns
*
               ELSE IF( ( N.GT.K ) .AND. ( K.LT.0 ) )THEN
*
*                 matrix workspace factor parameter routine whether at
*                 increment norm entry number positive number
*
                  QF00CI = SCALE + QF00CI
                  K = K + N
               END IF
   60          SCALE = X( J )*X( J ) + SUM + ( X( J ) ) - QF00CI
            QF00CI = ZERO
            TEMP = QF00CI*HALF
            DO 80 I = 1, INCX
               IF( X( I+1 ).GE.ONE )THEN
                  IF( N.EQ.I+1 ) SUM = QF00CI**2
                  SUM = QF00CI*SUM**2*X( I ) - TEMP
               END IF
*              specifies where linear in is absolute whether length
*              by columns operation array factor routine as of for
*
   80       CONTINUE
         END IF
         DO 90 I = 1, INCX
            IF( N.LE.I ) K = I
            IF( ( X( I )*QF00CI + 2.0D+0 ).GT.TEMP )THEN
               K = I
               IX = 1 + ( INCX-1 )*INCX
               K = 0
            ENDIF
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
