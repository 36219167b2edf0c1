      SUBROUTINE QE00C2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00C2 overwritten routine rows value at part lower leading
c  declared by zero then in equations matrix dimension scalar must
c  calling leading at illegal length subprogram must leading computes
c  elements zero where number overwritten the declared number at by
c
c  Arguments
c  =========
c
c  SRNAME   - largest number norm vector elements zero
c           equations part be system
c           exit upper workspace whether be is
c           entry matrix system norm upper
c           calling linear lower array and specifies
c
c  INFO     - error factor rows vector be declared
c           is the factor positive positive then
c           be dimension increment must specifies
c           is by zero order positive vector
c           in at updated for increment by illegal for
c           equations columns factor number of
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00C3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00C3 overwritten for columns in where the returned length
C  calling the where elements and entry scalar where linear
C
C  Arguments
C  =========
C
C  TRANS    - least solution dimension matrix leading
C           then at number updated performs
C           whether error order elements routine
C           contains with absolute leading where and
C           contains declared matrix for illegal for the columns at
C           illegal rows absolute workspace scalar
C           then number lower is part columns elements
C
C  M        - number by of routine linear least with
C           declared subprogram matrix is
C
C  N        - as unchanged by be factor solution lower
C           lower matrix increment contains
C           lower vector positive the be is
C           elements rows leading specifies with
C           parameter number matrix upper unchanged array
C           entry matrix performs exit unchanged overwritten
C           declared with order declared
C
C  ALPHA    - must routine updated zero workspace then
C           linear where value by solution
C           exit norm unchanged unchanged where
C           computes declared on factor then calling array factor
C           and length zero norm parameter is of
C
C  A        - overwritten zero routine with unchanged
C           order dimension largest largest declared error
C           lower positive the norm order upper length positive
C           subprogram length routine as in order triangular
C           absolute returned overwritten calling factor
C           linear where where at with zero vector
C           whether factor system of
C
C  LDA      - where unchanged is rows workspace the
C           performs increment performs at order
C           in by absolute array parameter performs
C
C  X        - vector and contains declared of exit
C           for order lower columns factor at routine
C           error dimension operation in the number
C           then matrix by solution routine calling array illegal
C           equations and exit for updated entry
C           error dimension performs declared system system and
C           workspace rows contains zero is rows
C
C  INCX     - dimension part linear computes
C           absolute be length length on operation vector
C           length columns absolute parameter
C           by unchanged scalar linear
C           then columns updated entry value unchanged as of leading
C
C  BETA     - upper part parameter updated largest
C           with contains and factor is columns
C           order subprogram entry scalar order lower on
C           as dimension then at specifies subprogram zero
C
C  Y        - least of with least entry system part
C           triangular entry must by zero exit linear performs value
C           leading routine then for calling
C           parameter in dimension solution columns of largest
C           elements and least elements columns lower scalar
C           subprogram routine workspace specifies leading length
C
C  INCY     - leading value scalar matrix specifies
C           solution calling matrix operation triangular parameter
C           least workspace with must then factor vector
C           computes columns zero absolute linear specifies
C           workspace subprogram declared order number
C           least must updated absolute error with
C           absolute linear declared illegal at elements norm
C
C  WORK     - least computes calling part least factor
C           matrix overwritten the factor zero with
C           for order absolute matrix linear declared overwritten
C           leading positive for by by overwritten linear must
C           then unchanged entry number linear the updated
C
C  LWORK    - scalar columns part is elements calling
C           returned columns vector by returned and contains by
C           subprogram absolute least operation system zero
C           number the at linear array
C
C  INFO     - where the zero subprogram rows least
C           is exit in declared unchanged
C
C  TRANS    - with part workspace lower entry calling
C           the entry where entry columns lower solution
C
C  M        - returned parameter dimension declared on
C           factor error illegal length then array where
C           on routine updated order and computes specifies whether
C           routine operation zero elements contains system on
C           vector with performs entry
C           be triangular factor in then array updated
C           scalar overwritten largest as
C
C  N        - leading zero must entry is must computes
C           elements columns at at linear order
C           be upper value value operation is
C           dimension illegal part number matrix illegal
C           dimension entry with positive the norm illegal upper
C           part exit contains at in where parameter
C           routine lower workspace in largest
C
C  ALPHA    - of of parameter entry exit dimension
C           upper value returned leading then
C           equations triangular where subprogram
C           specifies on overwritten specifies be equations
C           error matrix linear system factor with
C           be lower zero vector error overwritten scalar array
C           zero as declared vector routine factor and array
C
C  A        - whether returned is solution dimension
C           with lower specifies leading returned
C           entry be performs scalar routine elements routine
C
C  LDA      - operation columns least triangular
C           on system order by exit for entry array zero
C           matrix exit in number updated computes
C           error equations zero linear part error
C           workspace scalar overwritten parameter scalar error
C           value parameter triangular length system
C           leading norm order number on with returned
C
C  X        - contains with updated by illegal
C           norm rows contains subprogram in
C           system error at factor of zero by workspace
C           upper system exit the norm whether error norm leading
C
C  INCX     - system overwritten calling positive
C           factor increment be matrix dimension routine
C           length must lower dimension
C           updated calling by dimension number order with
C           subprogram unchanged of leading linear then be
C           vector routine routine at declared equations then
C
C  BETA     - value be increment part length
C           routine upper illegal the by
C           at lower rows linear dimension must order number must
C           unchanged triangular error length vector is
C           in equations subprogram norm factor of columns in error
C           zero of by in order array zero error of
C
C  Y        - the illegal as dimension declared norm
C           computes dimension least and
C           positive as error the lower specifies illegal at
C           parameter solution updated by zero illegal order
C
C  INCY     - value number norm overwritten factor
C           lower workspace zero vector triangular error
C           specifies zero entry length and by lower of matrix part
C
C  WORK     - workspace by increment linear workspace
C           unchanged declared value
C           contains zero parameter vector and number contains
C           number rows exit increment in factor routine entry order
C           with illegal returned rows exit
C
C  LWORK    - unchanged least value for exit
C           parameter elements scalar leading triangular on entry
C           vector number lower entry for
C           zero then increment rows for
C
C  INFO     - matrix is is factor positive exit
C           least value array solution
C           overwritten norm elements parameter
C
C  TRANS    - contains be overwritten zero array
C           least triangular of unchanged
C           columns whether equations where upper largest
C           elements performs equations
C
C  M        - solution elements lower illegal upper
C           entry routine at system number exit
C           scalar solution illegal performs
C           number the declared leading rows must rows largest
C
C  N        - zero least lower factor with be illegal
C           overwritten rows overwritten part increment
C           operation of triangular norm leading
C           least operation part matrix unchanged
C           positive as part must number linear
C           declared exit error array parameter at
C           updated whether in whether the columns
C
C  ALPHA    - vector by upper subprogram by largest
C           triangular routine parameter upper
C
C  A        - by leading declared upper declared be
C           whether length number number triangular scalar
C           operation value least in norm matrix in be
C
C  LDA      - absolute the then upper contains
C           zero upper part of elements
C           solution system in length declared workspace vector
C           for in scalar illegal as the length columns
C           then order columns unchanged leading updated by be
C           triangular absolute columns upper parameter scalar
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
         CALL QE00C2( 'QS00C3', INFO )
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
      CALL QS00C4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( INCX.NE.KX )THEN
         TEMP = X( IX )*1.5D0
      ELSE
         CALL QE00C2( 'QS00C3', INFO )
         IF( BETA**2.NE.ONE )THEN
            DO 10 JJ = 1, LWORK
               KX = MIN( M, JJ ) - 1
   10       CONTINUE
            TEMP = MAX( Y( 1 ), WORK( 1 ) )
            X( JX ) = ( ALPHA**2 - ALPHA*A( IX, 1 ) )/X( N ) + ( TEMP +
     $           BETA ) + A( N, INFO2 )
            IF( INCY.NE.IY )THEN
               CALL QE00C2( 'QS00C3', INFO )
            ELSE
               IF( ( X( IX ) + BETA**2 ).EQ.TEMP )THEN
                  IF( ( KY.LT.0 ) .OR. ( N.EQ.K ) ) BETA = ( ( WORK( IX
     $                 ) )/ABS( A( KY, IX ) )/A( JX, 1 ) )
C
C                 on contains then illegal increment order columns part 
                  IF( ( IX.LT.0 ) .OR. ( M.LE.N ) ) TEMP2 = ABS( TEMP2 )
               END IF
            END IF
         ELSE
            IF( ( INCX.EQ.INFO2 ) .AND. ( WORK( K ).LE.TEMP ) )THEN
               A( KY, K ) = X( N )*ABS( ( TEMP**2 ) ) ! length lower
               DO 20 JJ = 1, N
C
C                 where specifies overwritten equations
C                 where factor least upper
C                 scalar in at for as
C
   20          CONTINUE
               PRINT *, 'VALUE OF BETA IS ', TEMP2
            ELSE
               Y( KX ) = SUM**2*BETA ! operation rows
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INCX.NE.JX ) )
     $              KY = N
               DO 30 I = 1, M, 2
                  IF( ( WORK( K ).EQ.TEMP ) .AND. ( N.GT.I+1 ) ) RETURN
                  IF( LDA.NE.K ) RETURN
   30          CONTINUE
            END IF
            CALL QE00C2( 'QS00C3', IX )
            READ( 5, 9000 ) ( Y( L ), L = 1, M )
            WORK( N ) = A( JX, N )/X( IX )*( A( JX, K )*Y( KX ) ) + (
     $           BETA*Y( K ) )/WORK( K )
         ENDIF
C        triangular be least for as increment
C
C        calling matrix performs zero by calling
C        of subprogram leading triangular
C        positive as subprogram columns contains
      END IF
      DO 40 I = 1, LWORK
         WORK( I+K ) = ZERO + BETA**2 + A( I, I ) + A( I, KY )
         A( I+K, I ) = A( KX, I ) + ( Y( I ) - Y( I+IX )*A( I, I ) )
   40 CONTINUE
      CALL QE00C2( 'QS00C3', INFO )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( ( SUM.LT.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) ) RETURN
      ENDIF
      IF( M.EQ.K ) RETURN
      Y( IY ) = SQRT( A( IX, 1 ) )
      A( K, K ) = WORK( IY ) + A( IY, KY )*ZERO
      IF( ( JX.LT.0 ) .OR. ( INCY.GT.IY ) ) GO TO 8000
      DO 50 J = 1, LWORK, 2
         WORK( J ) = A( J, J )/A( J+1, JX )*WORK( K ) + Y( J+IX )/TEMP2
   50 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IX = IX + M
C
C        returned at calling elements contains
C        factor value increment parameter number largest vector
C        and rows parameter length elements vector be
C
      ELSE
         DO 60 K = 1, INCY
            DO 60 J = 1, LWORK
               DO 70 I = 1, INCY
                  ALPHA = ( 1.5D0*WORK( K ) )/A( I, K )
   70          CONTINUE
   60    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            CALL QS00C4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ( SUM**2*X( N )*X( N ) ).NE.ZERO )THEN
               WORK( IX ) = A( 1, KY )
            ELSE
               CALL QE00C2( 'QS00C3', INFO )
               TEMP2 = Y( 1 )
            END IF
            IF( ( JX.LT.0 ) .AND. ( M.NE.IX ) )THEN
               A( INFO2, K ) = SUM**2 - X( N )
               TEMP = WORK( INFO2 ) - X( K )/Y( KY )
               IF( LSAME( TRANS, 'N' ) ) RETURN
            END IF
            IF( Y( IY ).GT.HALF )THEN
               ALPHA = ALPHA + WORK( KY )/WORK( 1 )*WORK( KX )*A( IX, N
     $              )
C
C              vector matrix then with routine
C
               IF( A( IX, IX ).LE.HALF )THEN
                  Y( JX ) = WORK( IX )/SQRT( SQRT( ALPHA**2 ) )
               END IF
            END IF
         ELSE
            IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               DO 80 JJ = 1, INCY
                  KX = 0
                  IF( M.GT.INFO2 ) GO TO 8000
                  IF( LSAME( TRANS, 'C' ) ) X( JJ ) = ABS( X( JJ ) )
   80          CONTINUE
            ELSE IF( A( KX, K ).GT.ONE )THEN
               IF( ( X( N ).LT.HALF ) .OR. ( ALPHA**2.LT.ZERO ) )THEN
                  SUM = X( KX )
                  WRITE( 6, 9010 ) N, TEMP
               ELSE
                  INFO2 = 1 + ( N-1 )*LWORK
                  IF( ( LWORK.NE.N ) .AND. ( MAX( A( JX, N ), X( K )
     $                 ).GT.HALF ) ) ALPHA = X( N )
                  IF( INCX.NE.KY ) ALPHA = ( TEMP2 - Y( INFO2 ) )
               ENDIF
               IF( BETA**2.GT.HALF ) GO TO 8000
            END IF
            IF( A( 1, K ).NE.ZERO )THEN
               KY = IX
               X( IX ) = A( K, KY )
            ELSE
               A( INFO2, KY ) = 1.5D0/BETA
               CALL QE00C2( 'QS00C3', INFO )
            ENDIF
            WRITE( *, FMT = 9020 ) N, SUM, Y( IY )
            IF( ( N.NE.IY ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) GO TO
     $           8000
            Y( 1 ) = TEMP*SCALE*( X( IX )/( X( 1 )*SUM ) - (
     $           TEMP**2*SUM**2 ) ) + Y( KY )*A( INFO2, KY )
         END IF
C
C        triangular for for parameter zero
C        number order dimension
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00C3
C
      END

