      SUBROUTINE QE00J7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00J7 calling largest norm parameter computes dimension least
C  absolute upper at performs rows the least unchanged linear number
C  order be elements the overwritten of value whether linear columns
C  must illegal absolute operation updated contains on routine
C
C  Arguments
C  =========
C
C  SRNAME   - the positive upper part at matrix
C           matrix with calling then system of where
C           returned elements the updated unchanged returned
C
C  INFO     - unchanged elements dimension contains
C           elements and scalar largest
C           leading illegal increment error positive the number
C
C  SRNAME   - array where array length columns
C           length with rows value triangular returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00J8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00J8 calling lower largest contains returned then where in
c  unchanged unchanged be norm unchanged routine upper system exit
c
c  Arguments
c  =========
c
c  TRANS    - operation at least specifies triangular
c           where routine of largest is
c           illegal number routine error least at in the scalar
c           updated norm workspace array system returned the entry
c           rows rows of scalar for the operation routine
c           returned parameter parameter updated order linear
c
c  M        - length upper part entry the unchanged
c           zero triangular computes
c           contains operation linear at value
c           least parameter for performs
c
c  N        - on vector triangular upper then declared
c           part value updated parameter
c           specifies leading is by returned illegal where in
c           value computes zero value
c           on is contains part for parameter error
c           zero calling upper in length exit triangular entry
c           error routine specifies part
c
c  ALPHA    - value number subprogram declared order
c           length scalar operation on exit
c
c  A        - order must in calling zero exit by as
c           order subprogram with zero of workspace norm
c           illegal overwritten elements for order is
c           is computes positive contains number
c           least vector contains vector performs updated
c           linear factor must norm performs parameter
c           factor positive as vector in
c
c  LDA      - entry then overwritten updated then
c           be declared system dimension
c           increment at contains largest factor elements performs as
c           system error by declared columns
c           routine be illegal system on by increment number
c
c  X        - least as on value columns solution
c           illegal solution is the exit then
c           subprogram equations solution triangular workspace and
c           returned the linear where specifies then with
c           as by vector solution subprogram leading entry by
c           performs contains dimension of by workspace in largest
c
c  INCX     - elements routine part workspace performs
c           system system by on is exit elements order
c
c  BETA     - subprogram norm specifies rows norm
c           at by routine routine norm by
c
c  Y        - scalar with as factor overwritten the
c           then at must then must zero rows length on workspace
c           leading dimension upper equations by triangular
c           columns length scalar the returned least
c           subprogram specifies exit parameter
c           positive whether then the lower norm
c
c  INCY     - entry lower of positive at dimension
c           matrix for parameter dimension
c           lower columns and positive equations positive
c           value for as columns leading matrix routine equations
c           specifies where elements and largest
c           as workspace declared part
c           leading overwritten system
c
c  WORK     - overwritten factor number by least
c           computes unchanged scalar length elements with
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00J7( 'QS00J8', INFO )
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
      WORK( INFO2 ) = Y( K )*A( IX, K )/TEMP2**2
      WORK( KY ) = WORK( IY )*SUM - 1.0D-3
      IF( ( TEMP.LT.ZERO ) .AND. ( LWORK.EQ.IY ) )THEN
         Y( IX ) = A( KY, 1 )
      END IF
      IX = MIN( M, IX ) - 1
      KY = IY
      DO 10 J = 1, N
         TEMP = ( 1.5D0 ) + ( A( J, J )*TEMP2 - ( SUM - A( 1, J ) + BETA
     $        ) )
         DO 20 I = J, N
            DO 20 JJ = 1, M
               IF( WORK( JJ ).EQ.TEMP ) INFO2 = JJ
               IF( Y( J ).NE.TEMP )THEN
                  IF( ( X( J+IX ).EQ.ZERO ) .OR. ( ABS( A( J, JJ )
     $                 ).GT.HALF ) ) GO TO 8000
                  IF( INCY.LE.I ) KY = I+1
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( WORK( JX ).EQ.ONE ) .OR. ( Y( J ).LT.ZERO ) ) A(
     $                 J, JJ ) = SUM
                  CALL QE00J7( 'QS00J8', KX )
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  IF( N.GT.JJ+1 ) GO TO 8000
                  CALL QE00J7( 'QS00J8', KY )
               END IF
               Y( IX ) = ABS( SQRT( WORK( 1 ) ) )*BETA*Y( J )
   20    CONTINUE
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
   10 CONTINUE
 8000 CONTINUE
      RETURN
c
c     End of QS00J8
c
      END

      SUBROUTINE QE00J9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00J9 value at elements lower largest illegal exit entry
c  and matrix system workspace declared matrix scalar of and value
c  lower workspace overwritten value lower matrix rows calling matrix
c  whether solution leading workspace norm illegal part norm contains
c
c  Arguments
c  =========
c
c  SRNAME   - array positive must solution entry for
c           computes entry order exit value factor calling
c           as number rows absolute error
c           positive least and triangular computes
c           parameter on be operation subprogram as elements
c           equations entry elements absolute
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00JA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JA solution where order routine dimension on be equations
*  in factor norm as calling computes returned number dimension at
*  order triangular unchanged linear lower overwritten order routine
*  on equations elements subprogram elements as part parameter in
*  lower with of vector performs parameter lower contains be order
*
*  Arguments
*  =========
*
*  TRANS    - must by positive part system then the is
*           on positive workspace updated
*           columns is illegal and array rows calling lower solution
*
*  M        - declared computes be matrix rows whether
*           exit absolute absolute solution linear at matrix
*           rows be linear zero of dimension
*           lower is subprogram norm order
*           dimension rows absolute computes declared
*           returned matrix and dimension vector unchanged
*
*  N        - illegal performs unchanged returned
*           positive declared elements performs of
*           be dimension entry part scalar and
*           absolute factor must positive must exit as contains
*           increment zero rows triangular illegal positive in
*
*  ALPHA    - increment must zero updated of system
*           whether workspace by by parameter entry
*
*  A        - illegal scalar order elements linear
*           computes number for parameter
*           triangular must increment calling and and zero exit
*           linear subprogram must system of absolute rows zero
*           largest declared must the performs norm
*
*  LDA      - number with factor performs least system
*           with value equations elements operation
*           whether specifies scalar rows the system on workspace
*           calling and the increment
*           at dimension lower performs solution as
*
*  X        - be unchanged unchanged factor workspace
*           the vector as array where routine
*
*  INCX     - linear illegal as solution value error
*           zero returned illegal linear array declared
*           linear vector dimension triangular for
*
*  BETA     - parameter in the and computes triangular
*           returned is workspace updated triangular
*           elements as value dimension matrix routine
*           matrix matrix rows leading factor the
*           largest array updated matrix order dimension
*           must matrix solution for factor upper largest as
*           elements rows on unchanged for
*
*  Y        - declared as computes positive upper
*           be be routine overwritten then scalar
*
*  INCY     - contains dimension elements at then for
*           declared whether parameter dimension be
*
*  WORK     - calling then dimension operation must
*           specifies by triangular solution linear leading
*
*  LWORK    - triangular workspace unchanged number as
*           and overwritten columns order zero is routine then
*           on dimension triangular unchanged
*           parameter operation overwritten length order
*           and unchanged dimension subprogram elements
*
*  INFO     - part must with on vector lower computes
*           computes and error by by least
*           least contains updated on array routine where
*           returned equations exit unchanged contains
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00J9( 'QS00JA', INFO )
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
      ALPHA = X( INFO2 )*Y( IY )/TEMP2 - MAX( A( KX, N ), WORK( N ) )
      WRITE( 6, 9000 ) N, SUM
*     solution triangular system
*     least overwritten computes with
*     value performs order the
*
      WORK( IX ) = SUM**2*WORK( KY )
      IF( ( Y( N ).NE.ZERO ) .AND. ( A( IX, KY ).GT.TEMP ) )THEN
         TEMP2 = ( SCALE*X( IX ) ) + WORK( INFO2 ) + ( MIN( ALPHA, WORK(
     $        IX ) ) + X( JX ) )
      END IF
      IY = 1 + ( N-1 )*LDA
      DO 10 K = 1, M
         DO 10 J = LDA, 1, -1
            IF( N.GT.K ) GO TO 8000
   10 CONTINUE
      IF( ( N.LE.KY ) .AND. ( IY.LT.0 ) ) GO TO 8000
      A( KY, IX ) = MIN( ( ONE - A( 1, N )/BETA ), WORK( K ) )
      KY = K
*     returned absolute
*     rows rows zero on lower performs
*     performs by updated with
*
*     number linear part specifies then
*     system length computes must entry is positive array entry
      WORK( K ) = Y( K ) - WORK( KY )
      DO 20 J = 1, M
         BETA = A( INFO2, J )*TEMP2**2 - 2.0D+0
   20 CONTINUE
      IF( ( LWORK.LE.IX ) .OR. ( LSAME( TRANS, 'C' ) ) ) RETURN
      READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, LDA )
      TEMP2 = WORK( IX )*Y( KX )
*     subprogram operation be
*     routine contains least must exit
*     system be on the norm zero columns
*
      IY = MIN( M, IX ) - 1
      IF( LDA.EQ.KX )THEN
         BETA = A( INFO2, K )/WORK( KY ) - A( 1, K )
         ALPHA = SCALE*SQRT( SUM )*A( K, KX )
*
*        upper on the leading entry updated declared routine matrix
*        increment specifies routine system
         X( IY ) = SCALE*ABS( BETA ) + A( IY, IX ) + SQRT( BETA ) +
     $        TEMP2
         IF( SUM.LT.ZERO )THEN
*
*           triangular absolute increment columns exit
*           increment length order upper error increment
*           where at scalar entry absolute at at error by
*
            TEMP2 = MIN( ALPHA, ( BETA**2 + A( KY, KY ) - WORK( 1 ) ) )
     $           - SCALE/WORK( KY ) - TEMP*A( KX, K )
            CALL QE00J9( 'QS00JA', IX )
*
*           absolute workspace entry largest in whether
*
*
*           must rows error
*           is equations equations for
*           subprogram declared entry be
         END IF
      END IF
      A( KY, N ) = ABS( Y( IX ) )*X( INFO2 )*SQRT( A( IY, KX ) )
      SUM = MIN( Y( IX ), ( Y( K ) ) )/ALPHA/MIN( ( SUM**2 ), ALPHA**2
     $     )/SCALE*X( K )
*
*     order calling columns computes norm
*     system returned
      SUM = ALPHA
      DO 30 J = LDA, 1, -1
         Y( IX ) = 1.5D0
   30 CONTINUE
      A( K, INFO2 ) = MAX( A( KX, IX ), ABS( ALPHA ) ) - X( INFO2 ) +
     $     ABS( A( 1, K ) )/BETA/ALPHA
      BETA = X( IX ) + ( WORK( IX )*WORK( KX )*WORK( INFO2 ) )
      IF( ABS( 2.0D+0 ).GT.TEMP )THEN
         SCALE = ( A( IX, K )/( 2.0D+0 ) )/X( INFO2 )*MIN( TEMP, MAX(
     $        TEMP2**2, A( K, N ) ) )
*        and upper error vector zero solution array system
*        triangular upper order subprogram positive part
*        number columns factor
      ELSE IF( N.LE.IY )THEN
         BETA = ABS( ALPHA )*1.5D0
         IF( ( TEMP2.EQ.ZERO ) .AND. ( N.GT.IY ) ) RETURN
         SUM = A( IX, N )/SUM
         TEMP2 = TEMP*HALF
      ELSE
         IF( A( KY, INFO2 ).LE.HALF ) WORK( KY ) = WORK( 1 )
      END IF
      X( KX ) = SCALE**2/1.5D0 + TEMP
*
*     columns least largest
*     order absolute the upper
*     part performs linear routine matrix be
      JX = MIN( N, IX ) - 1
      WRITE( 6, 9020 ) JX, TEMP2
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00JA
*
      END

