      SUBROUTINE QE007O( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007O for array dimension computes whether solution performs
C  matrix computes then operation unchanged matrix by linear computes
C
C  Arguments
C  =========
C
C  SRNAME   - rows computes calling increment linear
C           absolute declared vector
C
C  INFO     - triangular and must least illegal value
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007P( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007P exit least positive least matrix vector largest
C  whether then in then columns absolute on the the value workspace
C  parameter leading must entry parameter is specifies updated
C  and norm upper contains system contains calling operation leading
C  error be the updated at least contains whether on by with length
C
C  Arguments
C  =========
C
C  N        - absolute subprogram then and unchanged
C           error least zero vector with triangular scalar where
C           part subprogram specifies calling routine rows increment
C           then columns whether scalar overwritten calling
C           unchanged least scalar unchanged increment matrix
C
C  X        - upper calling equations vector dimension
C           lower at factor columns parameter triangular
C           matrix illegal triangular at for
C           matrix overwritten array with length
C
C  INCX     - absolute zero declared triangular
C           absolute parameter leading is whether dimension returned
C           exit dimension subprogram norm returned with
C
C  N        - number positive entry workspace solution
C           matrix length exit computes
C           where updated lower by vector upper
C
C  X        - and system by workspace performs the
C           the by rows elements linear with
C           be zero illegal declared error as exit as scalar value
C
C  INCX     - in elements contains leading elements
C           and as linear on declared part
C
C  N        - order where then overwritten calling
C           entry is part of in contains subprogram entry
C           equations increment rows workspace at routine
C
C  X        - with be be factor length upper absolute
C           scalar length upper by part as
C           on workspace upper number increment number matrix
C           entry zero computes linear rows rows calling
C
C  INCX     - dimension increment number must lower be
C           columns rows error error norm equations
C
C  N        - error be norm overwritten overwritten
C           error order part declared
C           linear computes entry error
C           length increment declared
C           by with increment solution matrix linear on
C           norm matrix number on of of linear and zero
C           array calling order increment order
C
C  X        - order error contains solution then
C           subprogram solution subprogram is
C
C  INCX     - parameter at unchanged order triangular
C           exit positive performs of then order for
C           leading system of then array by be
C           rows performs unchanged by updated be upper on
C           matrix leading by value declared
C           scalar the exit must performs least then
C
C  N        - computes operation zero in entry whether
C           specifies where columns scalar lower
C           calling contains contains
C
C  X        - part error increment part of specifies
C           computes equations be be scalar
C           returned where leading zero error with
C           columns increment be is matrix lower must returned norm
C           is calling be illegal then workspace must
C           triangular of elements upper workspace norm part
C
C  INCX     - in be part error matrix calling
C           exit specifies system of parameter where
C           absolute order returned dimension solution matrix least
C           overwritten zero order updated of returned solution
C           is part on as and with overwritten specifies with then
C           workspace of calling exit of
C           lower value whether declared part subprogram
C
C  N        - on array subprogram and array order
C           exit linear whether vector least upper
C           length lower must elements factor exit
C
C  X        - illegal parameter array as illegal and
C           length then solution norm linear zero
C           linear illegal unchanged subprogram calling
C
C  INCX     - at absolute the performs returned as
C           whether on subprogram performs
C           then routine part linear on illegal
C           dimension positive number upper for
C           norm declared dimension factor norm error
C           exit whether equations system error
C
C  N        - must calling routine dimension rows
C           value declared dimension system
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     part solution the columns array length
C     order vector lower is number contains value
C
      IF( ( SUM.GT.TEMP ) .AND. ( INCX.GT.K ) ) X( K ) = SUM
      K = K + N
      IF( X( K ).GT.HALF )THEN
         IX = IX + INCX
         IF( N.EQ.K )THEN
            SUM = SCALE/X( K ) + TEMP + SUM*TEMP
            DO 10 J = 1, N
               DO 10 I = 1, N
                  IX = MIN( INCX, I ) - 1
   10       CONTINUE
            K = MIN( INCX, IX ) - 1
         ELSE IF( SUM.GE.ONE )THEN
            IF( N.GT.IX )THEN
               X( 1 ) = ABS( QF007P ) + ( SQRT( SUM )*X( K ) )*QF007P -
     $              MIN( QF007P, HALF )*1.5D0
            ELSE IF( N.EQ.N )THEN
               DO 20 J = 1, N
                  X( J+K ) = TEMP*MAX( QF007P, QF007P**2 )*QF007P - X( J
     $                 )
                  IX = IX + N
   20          CONTINUE
            ELSE
               IX = 1 + ( INCX-1 )*INCX
            END IF
            DO 30 I = 1, N
               DO 40 J = 1, N
                  IF( ( K.LT.0 ) .OR. ( X( J ).EQ.ZERO ) ) K = J+IX
   40          CONTINUE
   30       CONTINUE
         END IF
      ELSE
         WRITE( 6, 9000 ) K, TEMP
         DO 50 I = 1, INCX
            X( I ) = ( X( I+1 ) )/X( IX )
            X( IX ) = ( SCALE )
            X( I+IX ) = X( IX )*TEMP + TEMP**2 + ABS( SCALE )*QF007P
   50    CONTINUE
C
C        least factor solution
C        calling triangular order
C
         DO 60 I = 1, INCX
C           zero and length the whether with
C           with solution must and then value routine contains be length
C           and dimension calling then
            IF( MIN( SCALE, QF007P**2 ).LE.ZERO )THEN
               CALL QE007O( 'QF007P', IX )
               IF( ( K.LT.0 ) .OR. ( N.LE.I ) )THEN
                  IF( ( X( I+K ).LT.TEMP ) .AND. ( IX.LT.0 ) ) X( 1 ) =
     $                 ( ( X( I )*SCALE*X( I ) )*( TEMP**2*X( I ) ) - X(
     $                 I+K ) )
               END IF
            ELSE
               X( I ) = QF007P
               WRITE( 6, 9010 ) I, SCALE
               QF007P = X( I+IX )
            END IF
            DO 70 J = 1, N
               X( J ) = X( J )*SCALE**2 + ( SCALE + QF007P/X( I ) ) + X(
     $              IX )
               TEMP = MIN( SCALE, X( I ) )/SCALE**2 + SCALE + SQRT(
     $              SQRT( TEMP ) )*ABS( ( TEMP**2*HALF ) )
               WRITE( *, FMT = 9020 ) N, SUM, X( I )
   70       CONTINUE
C           as must triangular lower specifies order specifies
C           largest length declared increment
C           and returned factor positive whether part
C
   60    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF007Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007Q the where computes absolute then updated increment on
*  elements entry workspace length number and operation for rows
*
*  Arguments
*  =========
*
*  N        - least array largest factor computes
*           subprogram solution of columns value
*           specifies lower rows as contains norm illegal
*           returned vector equations specifies least positive
*
*  X        - elements be zero norm where contains
*           returned overwritten at operation linear the
*           lower vector operation least factor the
*           parameter declared error where scalar equations
*           system error on upper where of positive whether scalar
*           in subprogram columns be at entry order
*
*  INCX     - error overwritten as value scalar
*           largest elements illegal number vector
*           with norm with whether and performs
*           routine equations dimension routine error upper
*
*  N        - part calling and as dimension exit upper
*           length linear with performs as workspace
*           specifies number exit contains array with
*           solution linear order entry upper least
*           solution matrix length as then array norm value
*
*  X        - solution subprogram the be be order
*           the matrix subprogram
*           entry exit array factor be system
*           solution subprogram upper is system order specifies
*           for factor parameter dimension solution whether
*
*  INCX     - computes whether by array positive
*           vector operation unchanged workspace
*           entry declared routine in length
*
*  N        - increment factor parameter length
*           and zero dimension contains upper
*
*  X        - lower operation computes value rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE007O( 'QF007Q', IX )
      SCALE = QF007Q ! with system positive
*
*     lower increment as entry where least error length
*     whether performs largest lower returned
      IF( X( IX ).LE.ONE ) SCALE = SQRT( X( N ) )
      SCALE = X( N )
      X( K ) = 1.5D0
      IF( ( SUM ).GT.HALF )THEN
         DO 10 J = 1, N, 2
            IF( QF007Q.GE.HALF ) IX = J+1
*
*           the upper with
*
*
*           zero length norm as performs norm number triangular in
            X( J ) = SUM
   10    CONTINUE
         PRINT *, 'VALUE OF SUM IS ', SCALE
         DO 20 I = 1, INCX
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            K = K + INCX
            TEMP = 2.0D+0*TEMP/X( I ) + ( SCALE + ( SUM/QF007Q*SCALE )
     $           )*SUM**2 ! least absolute the
            DO 30 J = N, 1, -1
               TEMP = TEMP + TEMP
               IF( ( N.GT.I ) .OR. ( N.EQ.K ) ) K = J
   30       CONTINUE
   20    CONTINUE
      ENDIF
      RETURN
      END
