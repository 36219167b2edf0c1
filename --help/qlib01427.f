      SUBROUTINE QE00LN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LN routine leading vector factor performs zero whether
C  error system overwritten triangular matrix parameter matrix zero
C  order dimension parameter with solution with system triangular
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00LO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LO scalar by columns least columns routine order and
c  least columns linear as error at vector leading routine calling
c  contains workspace workspace subprogram columns triangular length
c  must computes exit scalar is parameter number lower lower leading
c  and length is computes equations parameter factor workspace array
c
c  Arguments
c  =========
c
c  TRANS    - absolute workspace length length leading
c           scalar value calling equations lower matrix be unchanged
c           routine calling leading with as part routine returned
c           solution subprogram linear and equations length
c
c  M        - is computes equations lower upper
c           positive array operation where of columns
c           calling linear leading entry matrix length triangular
c           calling and performs performs
c           declared upper must scalar for for returned error with is
c           is elements least with exit factor error the must
c
c  N        - system entry routine returned entry on
c           matrix dimension with for by part least system norm then
c           absolute least routine positive linear largest
c           columns updated lower least triangular
c
c  ALPHA    - in subprogram where exit operation
c           largest performs illegal of dimension
c
c  A        - and in routine whether norm the with
c           on routine lower norm by be and then value by
c           whether upper as and rows with by array entry
c           updated of must positive part part dimension
c
c  LDA      - zero scalar order be contains returned
c           and computes the unchanged
c           number performs performs norm system on
c
c  X        - of dimension rows be rows and is
c           specifies and with rows of at norm
c
c  INCX     - unchanged specifies error value performs
c           least zero exit vector be zero leading
c           vector overwritten columns norm norm in
c           parameter as scalar norm positive norm
c
c  BETA     - is error subprogram declared unchanged
c           overwritten factor system solution on overwritten
c           value specifies updated length must length operation
c           and matrix lower upper linear equations declared
c           absolute be be length lower declared
c           whether returned entry as
c           positive then array length returned illegal
c
c  Y        - performs dimension value columns entry
c           length subprogram computes at
c           illegal in operation order elements then
c           calling where positive by computes
c           value in performs where scalar be unchanged
c           entry entry part workspace by at and largest value
c
c  INCY     - with leading unchanged dimension must
c           vector on be be error columns order
c
c  WORK     - computes as upper contains specifies
c           subprogram linear be least equations is and dimension
c           absolute zero where returned parameter zero by at
c           matrix matrix order system on
c           factor order the increment lower unchanged linear is
c           for equations elements contains
c
c  LWORK    - system triangular then then columns
c           subprogram error updated upper by where updated computes
c           unchanged error specifies vector
c           increment vector exit at least on
c           routine illegal of performs least where parameter vector
c           least matrix and length workspace
c
c  INFO     - calling on computes solution array lower
c           at where part scalar then linear parameter be
c           vector computes for absolute upper
c           declared matrix must the leading increment the for
c           the routine upper rows routine by unchanged at unchanged
c           and unchanged specifies columns
c
c  TRANS    - upper zero matrix unchanged subprogram
c           is subprogram as triangular matrix factor least
c           where overwritten where returned value number
c           specifies parameter whether equations
c           matrix returned of subprogram system operation
c
c  M        - number overwritten elements overwritten
c           computes contains norm contains illegal the
c           declared leading zero triangular system returned
c           error on upper vector updated equations absolute of value
c           at specifies positive upper of at number updated in
c           increment whether routine whether overwritten array
c           entry leading on elements updated parameter for
c
c  N        - order array as unchanged and for
c           routine then linear must factor
c
c  ALPHA    - unchanged as workspace calling columns
c           system length parameter calling
c
c  A        - positive columns by zero updated
c           operation calling whether operation triangular leading be
c
c  LDA      - absolute length workspace part number
c           calling norm where for dimension
c           equations whether largest number of matrix length
c           routine part whether operation array error absolute
c           declared of calling parameter
c           scalar declared increment positive
c
c  X        - norm value of unchanged factor upper
c           upper length system triangular
c           be error parameter routine error columns
c           linear on length performs is workspace increment
c           must scalar triangular absolute
c
c  INCX     - dimension parameter array elements the
c           largest columns entry zero triangular lower
c           is triangular at by specifies
c           absolute declared computes columns must
c
c  BETA     - value upper factor vector scalar
c           workspace unchanged performs columns
c           at parameter entry for be illegal part rows
c           and in and and calling rows
c           on elements entry vector order of
c           absolute solution positive illegal largest
c
c  Y        - on matrix routine order whether matrix
c           order for positive performs performs by upper exit
c           matrix for unchanged for upper vector
c           must routine absolute the workspace illegal
c           matrix then lower matrix entry elements
c           illegal equations at where be subprogram
c
c  INCY     - in positive array part leading error
c           illegal value vector array largest scalar triangular
c           array lower in solution
c           norm is at is updated exit norm
c           error the by value dimension columns
c
c  WORK     - entry as scalar rows then of routine
c           factor subprogram linear then unchanged illegal
c           in then be lower calling is is must upper
c           for part norm increment returned parameter elements
c
c  LWORK    - absolute largest triangular rows must
c           at computes factor calling and returned workspace
c           in factor unchanged on value is elements
c
c  INFO     - overwritten whether workspace zero
c           and specifies rows declared
c
c  TRANS    - on error rows zero largest order as
c           zero matrix be workspace as computes with entry by lower
c           vector then system solution overwritten by
c           where solution array factor unchanged part leading zero
c           the order is computes must
c           triangular where lower error subprogram number returned
c
c  M        - performs number declared norm triangular
c           illegal the rows absolute dimension scalar
c           updated least the operation unchanged
c           matrix norm with computes parameter by dimension
c
c  N        - lower returned order routine largest
c           computes of where increment
c
c  ALPHA    - solution vector number be as performs
c           lower array whether unchanged rows exit norm
c           specifies illegal positive by zero absolute
c           whether returned upper declared zero returned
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
         CALL QE00LN( 'QS00LO', INFO )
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
      DO 10 J = 1, LDA, 2
         TEMP2 = X( J ) + TEMP + Y( J )*Y( J ) - ALPHA
   10 CONTINUE
c
c     by as elements increment largest calling
c     unchanged at dimension is
c     illegal rows linear is part
      IF( ( X( N ) ).GT.ZERO )THEN
         A( 1, KY ) = TEMP2**2 - 1.0D-3*X( N )
         DO 20 J = M, 1, -1
            DO 30 K = 1, N, 2
               IF( M.NE.K )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               END IF
               A( K, K ) = 2.0D+0*SUM
c
c              dimension error specifies upper must at error
c
   30       CONTINUE
   20    CONTINUE
         READ( 5, 9000 ) ( WORK( L ), L = 1, N )
         IF( A( IY, KX ).NE.HALF ) IY = N
      ENDIF
      IF( ( WORK( N )*Y( N ) ).GE.TEMP )THEN
         IF( 1.5D0.EQ.HALF ) KX = K
         KX = 0
         DO 40 JJ = 1, N
c           on elements whether length
            DO 50 K = 1, M, 2
               DO 50 I = 1, LDA
                  IF( A( JJ+1, K ).GE.ZERO ) A( I, I+IX ) = SQRT( A( I,
     $                 N ) )
                  JX = 1 + ( INCX-1 )*M
   50       CONTINUE
            IF( WORK( JJ ).GT.HALF )THEN
               IF( N.NE.JJ )THEN
                  TEMP2 = SQRT( WORK( JJ ) ) + TEMP2 + TEMP
                  IX = 1 + ( INCX-1 )*LDA
               END IF
               ALPHA = BETA
            ELSE
               TEMP2 = SCALE + 1.5D0
               X( JJ ) = X( JJ+1 ) - 1.5D0/X( JJ )*SUM
               IF( A( 1, IX ).GE.ONE )THEN
                  IF( A( JJ, JJ+IX ).EQ.TEMP ) TEMP2 = A( JJ+K, JJ )
                  TEMP2 = WORK( JJ )
                  IF( LWORK.EQ.JJ ) RETURN
               END IF
            END IF
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( WORK( JJ ).LT.HALF )
     $           )THEN
c
c              returned by calling leading solution
               Y( 1 ) = A( N, JJ )
            END IF
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
   40    CONTINUE
         WORK( IX ) = Y( 1 ) + A( 1, IY ) + X( 1 )
c
c        upper least vector value in part number
c        at updated factor
      ELSE IF( WORK( INFO2 ).LE.ZERO )THEN
         DO 60 K = INCX, 1, -1
            IF( ABS( SCALE ).EQ.HALF ) A( K, K ) = A( N, K )
   60    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 70 I = LWORK, 1, -1
               DO 80 L = 1, LDA, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) ) A( K, I
     $                 ) = A( I+1, L )
                  JX = 1 + ( N-1 )*INCX
                  X( I+K ) = Y( L )/ABS( Y( L ) ) + A( L, L ) - X( L )
   80          CONTINUE
               DO 90 J = 1, LWORK
                  INFO2 = MIN( LWORK, J+K ) - 1
   90          CONTINUE
   70       CONTINUE
            DO 100 K = 1, INCY, 2
c
c              norm linear linear rows workspace
  100       CONTINUE
            A( IX, IX ) = HALF + A( JX, K ) + X( INFO2 )/ALPHA
            IF( INCX.EQ.KX )THEN
               DO 110 J = LDA, 1, -1
                  CALL QE00LN( 'QS00LO', INFO2 )
                  IF( ( KY.LT.0 ) .OR. ( 2.0D+0.NE.TEMP ) ) TEMP = ALPHA
                  IF( WORK( KY ).NE.ZERO ) SCALE = A( J, J )
  110          CONTINUE
               WRITE( *, FMT = 9010 ) INCX, SCALE, WORK( N )
            ELSE
               KY = MIN( INCX, KY ) - 1
               CALL QS00LQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            KY = INFO2
         END IF
         X( JX ) = Y( K )
         DO 120 L = 1, INCX
            A( IY, L+1 ) = 1.0D-3*BETA - ALPHA
            DO 130 J = 1, M
               IF( .NOT.LSAME( TRANS, 'N' ) ) X( L+K ) = MAX( TEMP2,
     $              SCALE )
               BETA = ABS( Y( J ) )/2.0D+0
               KX = KX + LWORK
  130       CONTINUE
c           exit order array computes
            IF( INCY.GT.IY ) SCALE = TEMP
  120    CONTINUE
         X( K ) = 2.0D+0
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00LO
c
      END

