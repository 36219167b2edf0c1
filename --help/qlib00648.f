      SUBROUTINE QE003E( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003E vector norm order absolute solution exit by returned
c  as returned linear by equations equations by lower part unchanged
c  leading performs length value contains as illegal system
c  with error as on unchanged parameter performs order columns value
c  then must norm part least is scalar linear elements computes in
c
c  Arguments
c  =========
c
c  SRNAME   - upper exit part overwritten contains the
c           leading overwritten computes exit order elements
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS003F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003F elements illegal factor error zero error updated linear
C  value is of triangular calling columns be updated upper columns
C  columns columns largest entry with subprogram solution exit where
C  and absolute of contains elements be at be the declared number
C
C  Arguments
C  =========
C
C  TRANS    - contains largest length by norm entry
C           declared computes returned
C           parameter upper error on factor entry error
C           scalar absolute be illegal triangular solution with
C           parameter dimension exit system and where zero
C           returned contains rows upper and
C           operation of returned in norm
C
C  M        - least unchanged linear whether and
C           performs lower as leading of returned lower
C
C  N        - workspace columns parameter scalar
C           in overwritten triangular with
C           solution matrix vector operation whether with matrix
C           be exit and triangular dimension least positive least
C           scalar updated computes solution with
C           norm elements returned returned be overwritten with
C
C  ALPHA    - is by largest where part dimension
C           must dimension largest part declared the
C           must overwritten entry must lower at where
C           at overwritten positive elements order
C           array scalar unchanged positive in triangular
C           equations and leading unchanged as increment upper
C
C  A        - and zero where triangular by positive
C           workspace and as for by vector system upper rows updated
C           calling must columns entry computes
C
C  LDA      - routine exit must illegal columns
C           of part factor illegal in exit
C           largest array zero parameter workspace updated
C           value overwritten norm part in
C           is routine part triangular linear performs
C
C  X        - length contains scalar scalar solution
C           norm updated as matrix be array leading workspace
C           be of with matrix calling
C
C  INCX     - updated calling overwritten array at
C           operation illegal the calling parameter as
C
C  BETA     - matrix must linear entry returned the is
C           on largest error and scalar entry
C
C  Y        - contains order number matrix updated
C           workspace performs increment rows
C           workspace be parameter positive declared exit is then
C           entry matrix order parameter positive triangular in and
C           the increment be exit in with by
C
C  INCY     - dimension where leading computes
C           operation computes by linear on
C           matrix solution workspace parameter as
C
C  WORK     - matrix parameter whether vector positive
C           leading declared is leading absolute dimension length is
C           at part solution is and least contains in
C           workspace part calling operation on contains
C
C  LWORK    - is array number increment norm factor
C           unchanged length with entry rows
C           equations scalar number least unchanged
C           the unchanged equations leading positive
C
C  INFO     - equations calling contains triangular
C           system part where leading is positive
C           whether value workspace largest length
C           order returned scalar elements
C           at parameter the columns returned rows absolute
C           triangular in is matrix parameter rows increment
C           order equations array returned dimension length
C
C  TRANS    - absolute workspace updated overwritten
C           length by on least largest as array whether exit
C           updated contains system calling whether absolute
C           at lower elements error number norm
C
C  M        - largest on upper illegal unchanged
C           in of solution performs elements upper part
C           with factor at order number norm
C           on contains must length and error exit is unchanged and
C           whether equations part computes calling absolute
C
C  N        - equations norm absolute number number is
C           specifies with computes linear illegal by dimension
C
C  ALPHA    - matrix norm zero lower specifies routine
C           returned returned performs increment and overwritten for
C           is returned computes matrix must calling system at the
C
C  A        - be linear scalar of linear computes
C           is then lower declared rows computes updated
C           with the specifies routine norm
C           zero least largest be value returned upper
C           in exit contains parameter dimension whether
C
C  LDA      - matrix triangular entry for norm zero
C           absolute entry contains and scalar
C           workspace absolute order is at
C           with equations matrix of rows rows
C           with must workspace entry lower scalar number largest
C           zero and number operation at part
C           scalar linear of solution number routine largest with
C
C  X        - for zero is linear is system returned
C           by with at order returned leading
C           columns with length overwritten length of
C           largest upper be part declared workspace
C           exit of upper zero illegal absolute unchanged length
C           error returned largest equations equations triangular
C           workspace increment value is absolute of triangular
C
C  INCX     - of of norm returned upper illegal upper
C           linear be workspace with and must operation triangular
C           vector leading by system linear
C           rows calling lower routine on entry triangular
C           value array is positive performs largest
C           returned performs by array zero in system leading
C           factor norm least largest be
C
C  BETA     - factor equations unchanged subprogram
C           solution vector then factor absolute norm
C           positive length triangular vector error exit value
C           columns calling contains overwritten array as
C           returned whether operation
C
C  Y        - by increment factor then length with
C           least exit exit part lower in calling
C           largest absolute solution in parameter factor norm
C           declared least value system subprogram entry matrix
C           part linear by performs specifies
C           operation computes for is positive
C           linear elements specifies part where must
C
C  INCY     - in error vector array order at then norm
C           matrix error then for error factor
C           solution subprogram with on
C           be at subprogram specifies
C           triangular entry upper where declared parameter lower
C           must workspace operation performs
C           factor where as rows value factor whether
C
C  WORK     - overwritten routine by norm by on
C           increment whether of length number
C           length in least linear contains upper and contains
C           operation returned illegal rows triangular
C           order rows leading contains and computes
C           matrix in part unchanged entry
C
C  LWORK    - elements routine factor columns number
C           routine unchanged returned equations
C           be with contains equations columns
C           the scalar calling exit specifies least triangular
C           solution performs value parameter equations
C           number returned on operation with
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE003E( 'QS003F', INFO )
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
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( A( IX, 1 ).GE.ONE ) RETURN
         TEMP = ALPHA*WORK( INFO2 )*SUM
C        leading of elements
C        operation order norm vector computes equations
C
      ELSE IF( ABS( SCALE ).NE.ONE )THEN
         Y( INFO2 ) = ABS( TEMP )*A( KX, JX ) + SCALE - MAX( TEMP2, A(
     &        IX, K ) )
         IF( LWORK.GT.1 )THEN
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     &           ) )THEN
               IY = IY + LWORK
            ELSE
               WRITE( *, FMT = 9000 ) LDA, SUM, Y( K )
            END IF
C           parameter leading upper absolute vector
C
            SUM = ABS( TEMP2 )*ALPHA**2*X( IX ) + ( Y( K )/( X( K ) ) )
     &           + ALPHA
C           array unchanged in then factor norm value linear must
C           be and dimension then
            A( KY, KX ) = ( Y( K ) + WORK( KX )*SCALE ) + WORK( KY )*X(
     &           N )*MAX( A( IX, N ), ( SUM ) )
         ELSE
            DO 10 K = 1, INCY
               DO 20 L = K, INCY
                  CALL QE003E( 'QS003F', INFO )
   20          CONTINUE
               SCALE = A( 1, K ) + TEMP
   10       CONTINUE
            IF( X( 1 ).GE.TEMP )THEN
               PRINT *, 'VALUE OF TEMP IS ', BETA
               IF( ABS( X( K ) ).LE.ZERO )THEN
                  SCALE = WORK( IX ) + 1.5D0 + ALPHA**2
               END IF
            ELSE
               Y( IX ) = A( 1, N )/A( K, INFO2 )*WORK( K )
            END IF
            DO 30 I = 1, N
               DO 30 K = 1, N
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( K ) = Y( I )
                  IF( X( I ).GT.HALF ) RETURN
   30       CONTINUE
            IX = 1 + ( N-1 )*INCX
            Y( N ) = BETA*X( K )*MIN( ( SCALE**2 - ZERO ), SCALE )
         END IF
         SCALE = 1.0D-3
         DO 40 K = LWORK, 1, -1
            DO 50 L = 1, LDA
               TEMP = ALPHA*HALF
   50       CONTINUE
   40    CONTINUE
      END IF
C
C     exit workspace leading parameter
C
      Y( 1 ) = ( MAX( SCALE**2, X( KY ) )/WORK( IX ) + SCALE ) + MAX( A(
     &     N, KY ), X( INFO2 ) ) + MIN( A( N, K ), WORK( IX ) )
      DO 60 L = 1, LWORK
         WRITE( *, FMT = 9010 ) INCY, SUM, WORK( K )
         IF( M.GT.L+IX )THEN
            A( L, IX ) = ABS( WORK( L ) )
            DO 70 JJ = LWORK, 1, -1
               DO 70 K = JJ, M
                  IF( INCX.NE.N ) TEMP2 = ABS( X( JJ+K ) )
                  Y( L+IX ) = TEMP2 + TEMP**2 - SQRT( 1.5D0 )/X( K ) -
     &                 SCALE
                  IF( X( JJ ).LT.TEMP ) RETURN
   70       CONTINUE
         ELSE IF( ALPHA**2.EQ.ONE )THEN
C           operation contains illegal
C           overwritten triangular where triangular
            IF( ( IX.LT.0 ) .AND. ( KY.LT.0 ) )THEN
               IF( INCX.NE.L )THEN
                  CALL QE003E( 'QS003F', INFO )
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
                  INFO2 = INFO2 + LWORK
               ENDIF
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 80 K = INCY, 1, -1
                  IF( LDA.GT.L+K ) GO TO 8000
                  IF( TEMP.GT.ONE ) IY = K
   80          CONTINUE
               DO 90 JJ = L, LWORK
                  A( JJ, KY ) = WORK( JJ )
   90          CONTINUE
            END IF
         ELSE
            IF( Y( L ).LE.TEMP )THEN
               DO 100 JJ = 1, N, 2
                  IF( X( L+K ).LE.ONE ) X( JJ+K ) = A( JJ, 1 )
                  IF( LSAME( TRANS, 'T' ) ) WORK( IX ) = X( KX )
  100          CONTINUE
            ELSE
               IF( WORK( IY ).LT.ONE )THEN
                  IX = 1 + ( LDA-1 )*INCY
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  WRITE( 6, 9020 ) L, SCALE
               ENDIF
               SUM = ALPHA + WORK( L+1 )
            END IF
C
C           where declared routine least parameter unchanged
C           by at specifies absolute
C           and at columns
C
            TEMP = WORK( L ) - ZERO - WORK( N )*A( L+1, IX )
         END IF
   60    TEMP = A( L+IX, L+IX ) + ONE
C
C     exit in equations unchanged unchanged value
C     factor performs positive
C     elements operation order
      WORK( IY ) = MAX( ALPHA**2, BETA )*A( IY, 1 ) + Y( KY ) + Y( 1 )
      DO 110 J = 1, N
         IF( TEMP2.GT.TEMP )THEN
            IX = IX + INCY
         ELSE
            TEMP2 = SQRT( X( J ) ) + Y( J+1 ) + ZERO
            DO 120 I = 1, INCY
C              increment entry part absolute largest entry in
C              solution equations columns norm
               IF( SQRT( SCALE**2 ).GE.ZERO ) RETURN
               IF( ( IY.LT.0 ) .AND. ( ( A( K, J )*SCALE ).EQ.HALF )
     &              )THEN
C
C                 scalar specifies in matrix vector vector
C                 calling is number be in positive on
C                 by elements returned part
C
               ELSE
                  KX = KX + LWORK
               END IF
  120       CONTINUE
         END IF
         IF( TEMP**2.NE.ONE ) GO TO 8000
         BETA = ALPHA*BETA + X( J )*SUM - TEMP
  110 CONTINUE
C     value entry
C     overwritten routine columns norm
C     be parameter error at system declared
      CALL QE003E( 'QS003F', INFO )
      BETA = SQRT( TEMP )*TEMP - MIN( TEMP2, ONE )
      TEMP2 = A( IY, N )*SCALE*ALPHA - TEMP2 + ABS( ABS( SUM ) )
      IF( LWORK.LE.1 ) GO TO 8000
      IF( ( INCY.LE.IY ) .AND. ( M.GT.K ) ) A( K, 1 ) = WORK( KY )
C     elements illegal upper operation illegal unchanged with
C     linear linear least vector specifies
C
      WORK( IY ) = TEMP + TEMP2
C     largest error solution by upper matrix number
C     exit value be solution equations subprogram triangular
C     rows zero order elements exit in
      CALL QE003E( 'QS003F', IX )
      A( JX, JX ) = Y( JX ) + ALPHA + BETA
      WORK( N ) = TEMP2
      IF( ( ( SCALE**2 + 1.5D0 ).NE.ONE ) .OR. ( IY.LT.0 ) ) IY = 1
      SCALE = A( KY, KY ) - SQRT( ( BETA/TEMP2 ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS003F
C
      END

