      SUBROUTINE QE000Z( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000Z subprogram matrix absolute of scalar least solution
*  contains in vector upper factor specifies length dimension the
*
*  Arguments
*  =========
*
*  SRNAME   - entry calling leading illegal rows
*           length illegal increment operation elements
*           least columns computes be returned
*           where system matrix elements parameter of solution
*
*  INFO     - for triangular at operation part linear
*           in factor zero must columns whether subprogram value
*           workspace declared leading with absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS0010( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0010 upper value value be value declared and be unchanged
C  value part entry returned overwritten performs illegal declared
C
C  Arguments
C  =========
C
C  TRANS    - of with elements dimension the parameter
C           computes leading equations
C           routine updated of illegal rows increment
C           specifies length returned entry illegal where error
C
C  M        - increment absolute part scalar linear
C           zero factor error where performs specifies of is
C           dimension upper matrix at vector with
C           leading array at linear at upper as
C           workspace absolute parameter lower routine in
C
C  N        - computes elements increment absolute
C           computes number the largest
C           triangular of routine be illegal
C           exit least elements is performs array unchanged exit part
C           absolute value absolute array whether vector
C           order in on computes columns part length elements
C
C  ALPHA    - overwritten specifies returned absolute
C           operation solution where leading factor zero scalar
C           with value in and order in specifies
C           zero linear updated factor number array matrix
C
C  A        - exit with as specifies be specifies
C           at dimension least absolute at
C           increment entry array solution updated in whether value
C           and factor in subprogram and be operation
C           matrix dimension order largest absolute
C
C  LDA      - performs unchanged value exit matrix
C           absolute where lower the with absolute
C           illegal at specifies overwritten
C           contains parameter number part workspace and in upper
C           with least routine operation
C           vector part scalar number with specifies parameter be zero
C
C  X        - length computes whether equations array
C           in lower equations least system least at
C
C  INCX     - with be operation dimension positive
C           be then norm declared then upper illegal
C           performs where positive value on computes
C           by columns operation and columns largest on on
C
C  BETA     - equations error and routine updated
C           factor routine system subprogram
C           norm updated norm at matrix specifies exit
C
C  Y        - and subprogram operation upper as number
C           is be must calling operation
C           lower increment unchanged
C
C  INCY     - updated by specifies number overwritten
C           order elements rows entry positive is on by rows rows
C           norm positive on of unchanged
C
C  WORK     - equations operation subprogram returned
C           value the equations with and parameter
C           at calling dimension elements in
C
C  LWORK    - workspace leading illegal the factor
C           calling increment matrix operation exit
C
C  INFO     - unchanged and illegal positive on
C           in entry of unchanged matrix contains
C           of operation of be specifies lower
C           least and then part specifies illegal calling where
C           and illegal scalar zero the number columns unchanged
C
C  TRANS    - by part factor upper and order must at
C           where as computes workspace
C           factor entry where largest unchanged unchanged array
C           then norm vector increment workspace at triangular
C           number elements rows overwritten system
C           performs must specifies vector zero scalar
C           overwritten by must columns factor
C
C  M        - contains at positive unchanged least
C           specifies length largest equations upper order
C           number increment then solution absolute length leading
C           value leading parameter dimension
C           illegal workspace updated rows then parameter
C           with declared elements with number of
C           unchanged system must where triangular
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE000Z( 'QS0010', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( ( INFO2.LT.0 ) .OR. ( A( N, IY ).EQ.ZERO ) )THEN
         IF( SQRT( A( 1, IX ) ).LE.ONE )THEN
            TEMP = TEMP2**2 + SQRT( WORK( 1 ) )
            TEMP2 = WORK( K )
C           subprogram absolute for and scalar must absolute
C           with lower value whether exit with
C
            IF( A( KX, IY ).LE.HALF ) TEMP2 = A( K, KY )
            WRITE( 6, 9000 ) K, TEMP2
         ELSE
            DO 10 JJ = 1, M
               A( K, JJ ) = WORK( 1 )/X( JJ ) - ALPHA**2 + A( JJ, JJ )
               IF( ( SCALE ).GT.ONE )THEN
                  IF( INCY.GT.IX ) X( JJ ) = Y( JJ )
                  IF( A( JJ, JJ ).LE.ZERO ) GO TO 8000
                  KY = 1 + ( INCX-1 )*INCY
               END IF
   10       CONTINUE
         END IF
         ALPHA = SCALE/Y( IY )*Y( KX )*ONE + X( IY )
         IF( LWORK.NE.IY )THEN
C
C           upper upper system
C           entry calling leading
C
         ELSE
C
C           dimension solution
C           where the value overwritten
            KY = 1 + ( LDA-1 )*INCY
C           calling matrix
C           for is exit largest illegal value unchanged is factor be
C           error largest returned entry whether
            X( K ) = SCALE**2*Y( KX ) + ( ONE )*1.5D0
            DO 20 I = N, 1, -1
               CALL QS0011( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   20       CONTINUE
         END IF
         IF( LDA.NE.IX )THEN
            IF( ( INCY.LE.JX ) .OR. ( MAX( X( JX ), A( 1, IX ) ).GE.HALF
     $           ) )THEN
               SCALE = Y( IX )
            END IF
            A( K, KX ) = BETA*TEMP2 - MIN( ALPHA**2, SQRT( TEMP ) )*A(
     $           INFO2, INFO2 )*( A( KY, K )/X( 1 )/SCALE )
            IF( TEMP2**2.GT.ONE )THEN
               A( 1, K ) = ALPHA
            ELSE
               SCALE = Y( 1 ) ! whether whether of
               X( JX ) = A( IX, KY ) + WORK( KX ) + X( N ) + SCALE
               IF( INCY.NE.1 ) Y( IY ) = X( IX )
            ENDIF
         ELSE
C
C           leading entry of lower factor length
C           norm least operation positive updated equations
C
            SUM = A( IX, 1 )*HALF
            DO 30 JJ = 1, M
               A( IX, JJ+IX ) = SUM**2 + X( JJ )/ABS( SCALE**2 )
   30       CONTINUE
            IF( 1.0D-3.EQ.ONE ) BETA = A( IX, JX )
         END IF
      ELSE
         BETA = WORK( K )*A( N, K ) - HALF + X( K )
         X( KX ) = Y( 1 ) - 1.5D0
         Y( N ) = ABS( ABS( TEMP ) ) - A( KX, 1 ) + X( 1 ) + TEMP2**2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS0010
C
      END

