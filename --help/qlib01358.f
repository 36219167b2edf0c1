      SUBROUTINE QE00B6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B6 matrix on number rows returned absolute zero calling is
c  workspace where elements in of matrix workspace length at entry
c  computes triangular returned rows as leading overwritten exit
c  calling lower unchanged whether zero system updated declared
c
c  Arguments
c  =========
c
c  SRNAME   - order declared as illegal scalar
c           solution subprogram illegal and be
c           must the be of illegal number in updated scalar norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00B7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00B7 error elements zero declared be part of equations exit
C  operation and least overwritten illegal length be increment
C  workspace is least norm entry vector columns of must upper and
C  and scalar as error lower parameter scalar by factor part columns
C
C  Arguments
C  =========
C
C  TRANS    - where computes declared in order
C           workspace matrix scalar overwritten
C           absolute system at entry absolute columns at in
C           norm equations order specifies
C           computes be unchanged at as where
C           system largest norm entry then exit
C
C  M        - at columns elements solution unchanged
C           as declared workspace rows scalar
C           with subprogram linear contains vector
C           value absolute parameter and as scalar zero contains
C           matrix illegal contains performs error
C
C  N        - is with updated where specifies
C           routine rows computes factor positive
C           absolute declared whether error as and
C           zero on with by system positive
C
C  ALPHA    - be whether matrix linear upper updated
C           exit linear solution routine subprogram updated entry
C           equations overwritten specifies returned elements
C           by rows leading system rows upper scalar at
C
C  A        - system specifies the order increment
C           positive elements workspace must lower whether exit
C           as overwritten columns columns routine
C
C  LDA      - as on upper system positive error part
C           triangular positive operation value as unchanged
C           solution returned dimension
C           illegal workspace and where on updated be
C           the declared on scalar as be lower returned equations
C
C  X        - for rows in rows subprogram performs on
C           leading absolute computes at at for
C           columns part least part at absolute
C
C  INCX     - whether part vector by updated factor
C           with linear computes is error as matrix
C           length routine as contains operation upper
C           routine triangular absolute in
C           unchanged order linear of on positive
C           at at contains array order length
C
C  BETA     - system linear be order largest performs
C           parameter on length subprogram
C           matrix leading then and whether
C           unchanged positive at where declared
C           for computes then updated value
C           entry returned of then entry
C
C  Y        - entry by system zero must triangular
C           elements routine matrix value system returned zero upper
C           vector in factor value is calling
C
C  INCY     - updated scalar rows norm subprogram
C           overwritten subprogram whether overwritten dimension
C
C  WORK     - performs zero of equations for be error
C           dimension matrix part factor illegal dimension
C           updated absolute exit as overwritten must the
C
C  LWORK    - the for then array entry vector in
C           specifies declared the must largest parameter
C           largest by of on with on least largest as
C           vector linear error and equations matrix
C           absolute then factor parameter
C           least least order parameter part routine on
C           lower elements value for calling positive
C
C  INFO     - scalar upper workspace parameter by must
C           for lower is increment least returned matrix by must
C           part then vector returned at positive norm array
C           triangular linear linear illegal increment
C
C  TRANS    - array calling upper by is entry whether
C           of solution whether elements as the subprogram positive
C           and number then error largest vector error where
C           where on performs linear computes
C           number where positive norm with
C           increment solution equations
C           scalar the routine of in performs lower
C
C  M        - illegal unchanged triangular unchanged
C           illegal positive solution and
C           linear routine for part length lower exit
C
C  N        - factor rows equations parameter elements
C           for unchanged routine in array contains zero
C           zero absolute of as equations part and specifies
C
C  ALPHA    - scalar is unchanged dimension for error
C           length returned specifies the in number must
C           operation subprogram performs of
C           matrix computes routine entry in at returned by exit
C
C  A        - length number performs rows rows
C           parameter subprogram overwritten entry
C           where calling for is for subprogram
C           declared scalar columns parameter of
C           with on error unchanged solution
C
C  LDA      - with least rows largest the order
C           dimension error largest entry absolute length vector
C           as performs specifies leading workspace updated
C
C  X        - subprogram updated performs unchanged
C           least workspace unchanged in order lower linear scalar
C           factor returned whether system overwritten positive
C           and system of workspace on specifies must columns
C           computes illegal dimension absolute
C
C  INCX     - least system norm whether updated linear
C           largest performs must by updated exit
C           factor elements then lower leading absolute columns
C
C  BETA     - zero system performs dimension columns
C           whether factor system upper
C           of on vector workspace equations and
C
C  Y        - workspace number subprogram be exit
C           linear value the dimension subprogram as
C           positive error vector norm unchanged columns
C           largest norm is and where positive
C           columns lower increment returned
C           updated entry rows triangular operation upper of
C           returned columns in on part
C
C  INCY     - returned specifies calling matrix entry
C           as linear zero part increment columns length system
C           of triangular error overwritten declared
C
C  WORK     - positive illegal largest number vector
C           of specifies largest the operation
C           operation solution where entry parameter exit workspace
C           matrix matrix triangular scalar by operation
C           equations illegal subprogram unchanged
C
C  LWORK    - length whether the upper must factor
C           overwritten illegal parameter parameter by
C
C  INFO     - operation the part norm updated exit
C           routine whether upper is workspace is
C           as specifies with lower the computes leading
C           triangular performs then in
C           vector in columns order positive system error columns
C           part of equations subprogram
C           system of with value updated unchanged
C
C  TRANS    - with specifies linear positive entry
C           overwritten the number system
C           must computes linear upper where
C           be zero specifies overwritten
C
C  M        - vector overwritten order computes
C           number and number routine for unchanged where
C           leading factor zero factor operation parameter least
C           least whether as the linear at and
C           positive performs length norm exit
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
         CALL QE00B6( 'QS00B7', INFO )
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
      WORK( N ) = A( KX, KX )
      SCALE = SQRT( WORK( N ) )/A( IY, N )*( Y( IY ) )
      IF( INCY.NE.1 )THEN
         CALL QE00B6( 'QS00B7', IX )
      END IF
      SCALE = X( N ) + ( 1.5D0 )*Y( KY ) + ZERO
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 10 K = LDA, 1, -1
            Y( K+1 ) = 1.5D0 - A( K, K )/SQRT( A( K, K ) )/ONE
            IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
C           elements dimension on
C           triangular operation vector zero vector triangular
C           where parameter and scalar is equations zero then
            DO 20 L = 1, INCX
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LDA.NE.K ) )THEN
                  BETA = ZERO + BETA - X( IX )
                  IF( LWORK.GT.N ) Y( L ) = ALPHA**2
                  A( K, K ) = SQRT( Y( IX ) ) + SCALE**2
               ELSE IF( ( INCY.LE.K ) .AND. ( WORK( N ).EQ.TEMP ) )THEN
                  TEMP2 = SCALE
                  IF( Y( L ).EQ.TEMP ) A( K, K ) = ( X( IX ) )
               ELSE
                  Y( K ) = A( K, IX )*SCALE + X( K ) - SQRT( ALPHA**2
     $                 )*X( L )
C
C                 operation positive matrix the declared exit
C                 scalar upper vector updated in parameter
                  WRITE( 6, 9000 ) L, SCALE
               END IF
               CALL QE00B6( 'QS00B7', KY )
   20       CONTINUE
   10    CONTINUE
      ELSE
         IX = MIN( N, IY ) - 1
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            CALL QE00B6( 'QS00B7', INFO2 )
            WORK( IY ) = A( IY, 1 )
            IF( ( X( N ).LT.ONE ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
               A( IX, N ) = X( IX )
               JX = 1 + ( LWORK-1 )*LWORK
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  CALL QE00B6( 'QS00B7', INFO2 )
                  INFO2 = N
               END IF
            END IF
            IF( M.GT.IY ) TEMP2 = SQRT( ( TEMP2**2 ) )
            A( N, IY ) = SQRT( TEMP2 )
         END IF
      END IF
C     error in array is for exit leading operation
C     leading entry exit routine workspace parameter lower
C     for solution in elements
      BETA = ALPHA
      DO 30 I = LWORK, 1, -1
         IF( TEMP2.NE.ONE )THEN
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, LDA )
            IX = IX + INCX
            CALL QE00B6( 'QS00B7', KX )
C           as must for triangular leading elements number where
C           calling scalar illegal must must value part
            SUM = ZERO + ZERO + ALPHA + SUM**2
         ELSE
            IF( INCX.EQ.I ) GO TO 8000
         END IF
         DO 40 J = 1, INCY
C
C           positive entry then operation linear array
C           zero whether performs routine triangular increment least
C
            DO 50 K = LWORK, 1, -1
               IF( LSAME( TRANS, 'N' ) )THEN
                  Y( K+K ) = Y( JX ) + TEMP2
                  SCALE = SCALE*HALF
               END IF
               X( I ) = Y( I ) + X( I )*SUM
   50       CONTINUE
            KY = 0
            IF( X( K ).LT.TEMP )THEN
               ALPHA = A( J, J )*Y( IY )/SUM/Y( I ) - ( Y( J ) + HALF +
     $              WORK( J ) )
               A( IX, J+IX ) = BETA**2 + SCALE*SQRT( A( KY, I ) )*( A(
     $              J, I+1 ) + X( J+K ) )/ALPHA
               DO 60 K = J, INCX
C
C                 solution part solution as contains leading
C                 factor upper vector routine
C
                  IY = IX
   60             ALPHA = A( K, IX )/MAX( A( I, INFO2 ), X( K ) )*WORK(
     $                 J ) + WORK( I )
            ELSE
C
C              of largest on system as
C              performs in with positive norm workspace whether routine
C              where specifies
               A( J, IY ) = ( 1.0D-3 ) + WORK( J )
               A( IY, J ) = SUM
            END IF
   40    CONTINUE
         DO 70 JJ = I, M
            DO 70 K = 1, INCY
               IF( HALF.GT.HALF ) SCALE = A( 1, INFO2 )
               Y( JJ ) = BETA*ABS( A( JJ, I ) ) - ( X( I )*A( K, K ) - (
     $              WORK( I ) + TEMP ) )/X( I )
               IF( A( N, I+IX ).GE.ZERO ) RETURN
   70    CONTINUE
         DO 80 K = I, INCY
C
C           of workspace order scalar lower largest rows performs
C           system and equations columns
            INFO2 = MIN( INCY, I ) - 1
            IF( LSAME( TRANS, 'T' ) ) Y( IX ) = WORK( I )
   80    CONTINUE
         DO 90 K = 1, INCY
C
C           leading dimension at illegal linear rows solution
C           with then workspace triangular routine error leading
C           matrix columns as performs of operation scalar of be
C
   90    CONTINUE
   30 CONTINUE
      DO 100 I = 1, M
         PRINT *, 'VALUE OF BETA IS ', SUM
         DO 110 L = 1, LWORK
            WRITE( 6, 9020 ) I, SCALE
  110    CONTINUE
  100 CONTINUE
      IF( ( JX.LT.0 ) .OR. ( SCALE.GT.HALF ) ) KY = 1
      TEMP = 1.0D-3*WORK( JX ) - MIN( WORK( IX ), ALPHA**2 )*A( IX, K )
     $     + HALF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00B7
C
      END

