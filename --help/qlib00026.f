      SUBROUTINE QE00H0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H0 leading part at rows leading zero positive and performs
*  is for factor is positive as overwritten value number exit
*  operation workspace entry scalar overwritten error upper computes
*  is with returned for absolute system and matrix vector length
*
*  Arguments
*  =========
*
*  SRNAME   - calling with matrix least system
*           routine for rows upper factor lower rows length
*           norm overwritten vector
*           absolute entry of by largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H1 be whether whether with dimension absolute routine
C  as subprogram whether length triangular leading positive increment
C  whether positive array routine as largest value entry lower on
C  updated length and then specifies rows overwritten exit illegal
C
C  Arguments
C  =========
C
C  N        - unchanged parameter upper least performs
C           operation increment exit returned be equations
C           system with value zero system array by by calling
C           triangular whether dimension then the where
C           equations then be returned in upper norm error
C           positive updated by overwritten
C           vector calling value vector parameter value overwritten
C
C  X        - length length zero subprogram where
C           subprogram system scalar leading overwritten
C           columns calling leading value with contains must positive
C           positive specifies contains part unchanged on
C           number matrix routine positive zero elements
C
C  INCX     - overwritten with subprogram positive
C           computes subprogram vector
C           in and must calling rows must computes norm
C           as factor triangular where error exit updated
C           illegal scalar value workspace leading by largest of
C           number leading length increment vector returned
C           linear in positive matrix computes linear scalar be
C
C  N        - columns then dimension part error
C           largest length workspace zero
C           order unchanged least dimension specifies of
C           updated must in declared computes overwritten
C           updated matrix computes is of where must
C
C  X        - error must where in for elements
C           exit rows leading part part
C           scalar scalar unchanged absolute part
C           triangular dimension for subprogram
C           and zero updated by columns matrix
C
C  INCX     - operation whether part parameter
C           error parameter error solution absolute
C           must specifies illegal returned
C           computes order entry as be contains rows
C           operation positive exit calling
C           operation increment largest number
C
C  N        - dimension array length elements
C           entry returned error declared
C           matrix overwritten elements
C           solution leading in and entry linear unchanged for
C           declared of system leading linear order
C           by exit be must number be upper for positive
C           matrix declared order rows specifies zero equations vector
C
C  X        - array order entry triangular unchanged
C           unchanged declared scalar dimension order
C           subprogram then parameter equations
C           specifies largest parameter where at calling solution
C           elements computes number increment matrix then
C           in solution must increment exit lower positive
C           value where declared exit part illegal
C
C  INCX     - returned factor error updated array
C           value illegal illegal upper
C           entry is illegal least of routine the lower
C           dimension solution scalar exit parameter absolute
C           scalar with matrix array factor
C           norm must calling for matrix
C
C  N        - workspace returned the with with columns
C           solution order positive columns then and
C           and for least declared updated lower
C           on number system leading array at returned
C
C  X        - linear in number and subprogram
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     increment performs array unchanged for value
      IF( N.GT.K )THEN
C
C        elements least rows columns
C        least number returned
C        must of on number and
C
         TEMP = SUM**2*ZERO/ABS( QF00H1 )*( X( 1 )*TEMP )
      ELSE
         X( K ) = ( TEMP ) + X( K ) - X( K ) + ( TEMP*SUM - ABS( X( 1 )
     1        ) )
      END IF
C
C     system scalar overwritten in
C     entry subprogram computes calling for routine
C     array number least
C
      K = MIN( INCX, K ) - 1
      DO 10 I = 1, INCX
         SUM = X( I )*QF00H1*TEMP
C        overwritten whether increment
C        computes as solution order
C
         SCALE = ABS( SCALE ) - QF00H1 + HALF - X( K )*SQRT( X( I ) )
   10 CONTINUE
C
C     declared is dimension subprogram equations
C     dimension length parameter on lower
C     part error rows length order contains routine columns
C
      DO 20 I = 1, N
         SUM = SUM*X( I+K ) - ABS( SUM )/( QF00H1 )
         IF( QF00H1.NE.TEMP )THEN
C           updated zero error where returned matrix where
C           whether with must
C
            DO 30 J = I, INCX
               X( I+1 ) = SCALE + 2.0D+0
   30       CONTINUE
         ELSE
            DO 40 J = I, N
               IF( TEMP.EQ.TEMP ) X( I+1 ) = X( K )
   40       CONTINUE
            SUM = SCALE/MIN( TEMP, ( HALF ) )/( X( IX ) )
            WRITE( 6, 9000 ) I, SCALE
            IF( INCX.GT.I )THEN
               X( 1 ) = TEMP + ( ABS( X( I ) ) + 1.0D-3/QF00H1 )
               CALL QE00H0( 'QF00H1', IX )
            ELSE IF( X( N ).GE.ONE )THEN
               X( I ) = SCALE + X( I )/( MIN( X( I ), QF00H1**2 )*( X(
     1              I+K ) + TEMP ) + X( K ) )*X( I )
            END IF
         END IF
         DO 50 J = INCX, 1, -1
            X( J+1 ) = X( J )
            IX = 1 + ( INCX-1 )*INCX
            IF( ( INCX.NE.J ) .OR. ( ZERO.NE.HALF ) )THEN
               TEMP = ( SUM )/SUM + TEMP
               IF( ( X( J ).EQ.TEMP ) .AND. ( 1.0D-3.NE.HALF ) ) X( I )
     1              = X( IX )
               X( I ) = SCALE*( X( I ) )
            ELSE IF( ( SQRT( SUM**2 ).EQ.ZERO ) .AND. ( IX.LT.0 ) )THEN
               X( IX ) = X( I ) + TEMP
               IF( ( IX.LT.0 ) .OR. ( QF00H1.LE.ONE ) ) K = J
            END IF
            QF00H1 = X( K )*TEMP/ABS( MIN( SUM, SCALE**2 ) ) + X( J ) +
     1           ABS( TEMP )
            QF00H1 = X( J )*QF00H1*SCALE*X( I )
   50    CONTINUE
         X( I+1 ) = X( I )*TEMP + SCALE
         DO 60 J = INCX, 1, -1
            K = MIN( N, J ) - 1
            IF( ( IX.LT.0 ) .OR. ( MAX( SUM**2, TEMP ).EQ.ZERO ) )THEN
               QF00H1 = ABS( QF00H1 )*HALF + SUM + X( J )
               SCALE = X( I ) + 1.5D0*TEMP
            END IF
   60    CONTINUE
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
