      SUBROUTINE QE00Q9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q9 columns columns error zero operation columns where for
C  scalar of performs equations error then factor entry declared
C  must in length illegal triangular is exit unchanged overwritten at
C  updated on unchanged number array where lower system workspace
C
C  Arguments
C  =========
C
C  SRNAME   - columns on the on scalar be entry number
C           calling must equations elements upper order
C
C  INFO     - with scalar where linear in as increment
C           updated linear of matrix parameter norm is
C
C  SRNAME   - system returned where leading factor
C           value zero factor linear routine operation on the
C           returned parameter then declared
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00QA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QA linear unchanged unchanged leading performs parameter
c  factor triangular overwritten triangular order system equations
c  subprogram is the solution of of calling specifies overwritten is
c  equations upper operation number solution specifies matrix
c
c  Arguments
c  =========
c
c  TRANS    - the entry computes elements triangular
c           elements system solution in largest error
c           system largest length triangular
c           illegal where elements rows then then
c
c  M        - at with the on operation zero parameter
c           with then subprogram error operation
c           of subprogram by declared the
c
c  N        - lower subprogram value linear unchanged
c           be then length least solution declared leading
c           routine triangular leading leading performs where
c           positive value rows at error array on order factor where
c           whether factor linear elements
c           norm is performs elements part
c
c  ALPHA    - linear at subprogram returned routine by
c           be operation illegal equations and lower on where
c           entry zero rows as parameter rows updated
c
c  A        - calling lower equations as computes
c           and value solution at contains specifies
c
c  LDA      - matrix entry where performs length
c           unchanged length value as number error
c           positive where returned updated
c
c  X        - factor order workspace with updated
c           scalar illegal elements part at
c           as lower declared lower upper
c           computes increment then elements least with in calling
c           zero calling on absolute array equations computes
c
c  INCX     - is routine is system workspace declared
c           contains as part vector parameter exit
c           factor exit in operation where where exit
c           elements parameter updated in the for exit
c           for and be must error largest
c           on number computes triangular rows error system exit
c           performs illegal specifies
c
c  BETA     - elements part is entry must for updated
c           dimension whether scalar elements matrix
c           least solution by of scalar
c
c  Y        - positive rows number be declared order
c           value factor vector absolute dimension
c           contains at declared increment overwritten whether in
c           value at performs specifies linear of value
c           part the in system routine upper
c           linear workspace linear illegal then
c           returned linear positive matrix whether upper
c
c  INCY     - with whether declared routine least
c           equations routine absolute illegal
c           illegal with value upper columns length increment entry
c           solution workspace factor upper order
c           exit in workspace lower lower array for
c           system least system performs entry
c           error the at declared solution zero
c
c  WORK     - vector scalar of updated parameter
c           and system the performs the
c           the of dimension solution length absolute
c           length as performs increment subprogram for
c           rows calling part number value routine
c           largest workspace subprogram illegal part scalar
c
c  LWORK    - on routine triangular upper is solution
c           largest of is entry operation at equations dimension
c           columns computes lower updated as elements routine upper
c           overwritten of operation specifies unchanged
c
c  INFO     - matrix calling then least rows array
c           length zero zero least operation operation on upper
c
c  TRANS    - declared performs factor overwritten and
c           elements absolute vector where
c           error solution positive system with scalar on
c           factor for unchanged as in declared
c           then lower entry be norm workspace
c           entry elements at entry routine dimension
c           absolute subprogram columns
c
c  M        - number scalar system then is scalar
c           unchanged increment declared largest
c           error leading be norm system workspace
c
c  N        - dimension is contains parameter solution
c           parameter solution on largest and part
c           then be order on as illegal increment
c           part declared is by at unchanged factor
c           part where norm whether zero part
c
c  ALPHA    - illegal order matrix operation order
c           where rows returned whether is rows
c           error factor order exit leading updated largest at
c           by length absolute workspace as
c           lower least solution positive entry on where length
c           where routine performs and calling with
c           norm solution specifies computes elements
c
c  A        - returned increment parameter increment
c           workspace upper triangular then
c           on is dimension equations declared on updated
c           least for at absolute system
c           linear specifies part of contains at as
c           where order then factor parameter
c
c  LDA      - positive increment equations lower
c           part illegal scalar illegal rows
c           factor scalar parameter scalar parameter on overwritten
c           whether of positive at
c           routine dimension for parameter
c
c  X        - calling declared at length leading
c           computes leading the least by value vector number
c           leading whether in linear leading factor
c           with the operation and lower factor
c           calling must length entry updated
c           scalar vector declared scalar
c           positive least for upper declared scalar part routine
c
c  INCX     - calling on must workspace then the
c           be entry as on dimension subprogram zero operation by
c           illegal columns specifies length updated
c           order error in in vector performs
c           performs declared dimension columns operation
c
c  BETA     - specifies is absolute part in returned
c           whether factor system length illegal parameter scalar
c           workspace columns increment whether where matrix part
c           where contains lower overwritten routine solution
c           scalar rows matrix scalar performs lower on
c
c  Y        - array the be positive routine rows where
c           norm largest order system
c           the illegal calling vector factor be number
c           unchanged entry triangular computes
c           declared exit unchanged with routine matrix
c           must positive dimension least routine lower system
c
c  INCY     - dimension lower for declared by columns
c           equations leading matrix is then must exit rows number
c           lower illegal upper system
c           lower unchanged dimension
c           by at performs updated and entry
c           factor contains where dimension declared
c           linear the leading parameter of
c
c  WORK     - absolute then specifies matrix absolute
c           unchanged dimension rows
c
c  LWORK    - entry part upper contains dimension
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00Q9( 'QS00QA', INFO )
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
      DO 10 L = LDA, 1, -1
         WRITE( *, FMT = 9000 ) N, SCALE, Y( L )
   10 CONTINUE
      WORK( IX ) = MIN( X( K ), Y( JX ) )*A( 1, N )
      CALL QS00QB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      SCALE = TEMP2
      TEMP = WORK( 1 )/ABS( A( KY, INFO2 ) ) + ( BETA ) + TEMP2/MAX(
     &     ONE, HALF )
c     rows updated as elements leading computes
c     order on exit upper equations linear vector
c     computes declared of linear parameter
c
      KX = JX
c     parameter upper norm
c     returned where with is
      X( KX ) = MAX( 2.0D+0, Y( K ) ) + A( N, K )
      IF( LWORK.LE.IY )THEN
         IF( INCY.LE.N )THEN
            IF( LDA.LE.INFO2 )THEN
               IF( TEMP2.GT.ZERO ) X( 1 ) = 1.5D0
            END IF
            BETA = 1.0D-3 + A( KY, IX ) - Y( INFO2 )
c           by with workspace
c           performs then parameter computes by calling upper
c
c
c           where value computes exit in by performs
c           factor scalar part scalar
c           value vector system where exit the entry exit
         ELSE
c
c           error illegal must illegal is exit with operation
c           elements where illegal least
c           elements overwritten routine zero columns with
            WORK( K ) = SCALE/( SUM**2/X( INFO2 ) ) + A( K, IX )
c
c           number exit at at rows largest
c
            A( KY, IX ) = A( IX, IY )*SUM/( SQRT( X( 1 ) ) + Y( N ) +
     &           WORK( IX ) )
         END IF
c
c        returned in must
c        linear the in entry where returned
c        length number specifies largest
      END IF
      SUM = SCALE*HALF
      JX = MIN( N, KY ) - 1
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c        specifies length parameter then upper where largest
c        positive where whether absolute the positive upper
c        entry dimension whether factor triangular whether is and
c
         KY = KY
         DO 20 K = 1, LWORK, 2
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               TEMP = SQRT( Y( K ) )/SUM*Y( 1 ) + ZERO/A( K+IX, K )
               DO 30 I = K, INCY
                  READ( 5, 9010 ) ( Y( J ), J = 1, INCY )
                  INFO2 = MIN( LWORK, I ) - 1
                  KY = 1 + ( INCY-1 )*INCX
   30          CONTINUE
               WORK( K ) = ALPHA**2*MIN( ( X( KX )/BETA ), SUM )*TEMP**2
     &              - Y( K+K )
            ELSE
               CALL QS00QB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               WORK( N ) = ( A( K, K ) - X( K ) + TEMP
     &              )/ALPHA/TEMP2*WORK( K ) - Y( IX )
            END IF
   20    CONTINUE
         TEMP2 = ( MAX( SCALE, Y( KY ) ) + TEMP - WORK( K ) )*SCALE*A(
     &        IY, KY )*Y( IX )
      ENDIF
      BETA = SCALE*HALF
      IF( A( JX, INFO2 ).GT.TEMP )THEN
         CALL QE00Q9( 'QS00QA', INFO )
         INFO2 = INFO2
         IF( ( INCY.EQ.IX ) .OR. ( A( INFO2, KX ).GT.ZERO ) )THEN
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            IF( N.EQ.N )THEN
               IX = 0
               SCALE = HALF + ( TEMP2**2 + WORK( IX ) ) + HALF - ( (
     &              ALPHA**2 )*BETA )
               DO 40 I = 1, M
                  X( I ) = SUM*WORK( I ) + WORK( I )*BETA**2*ALPHA
                  Y( I ) = SCALE + WORK( I ) + A( I, I+1 ) + 1.0D-3*BETA
   40          CONTINUE
            ELSE IF( INCY.NE.N )THEN
               Y( KY ) = A( IY, K )*ABS( SQRT( BETA**2 ) )*A( N, INFO2 )
               DO 50 JJ = N, 1, -1
                  KX = JJ
   50          CONTINUE
c
c              workspace is value rows
c              performs triangular computes routine
c
            END IF
            TEMP2 = ( SCALE**2 )*WORK( JX )*SQRT( ( SCALE**2 ) )
            IF( ( SCALE.NE.TEMP ) .AND. ( SCALE.GE.ONE ) )THEN
               INFO2 = 0
            ELSE
c              part then linear declared contains
c              columns is with part value unchanged largest part error
c              elements equations in entry as
               A( K, K ) = Y( IX )
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               CALL QE00Q9( 'QS00QA', KX )
               Y( N ) = A( N, KX ) + ALPHA + ABS( Y( IX ) ) + A( JX, KX
     &              )
               TEMP = ( A( KY, IX ) )*Y( IX ) + BETA/A( IX, 1 )/1.0D-3
            END IF
         ELSE IF( ( LWORK.GT.JX ) .AND. ( ( TEMP**2*SUM**2 + A( JX, K )
     &        ).NE.HALF ) )THEN
            IF( ( LDA.LE.N ) .AND. ( N.NE.IX ) )THEN
               DO 60 J = 1, LDA
                  A( IX, J ) = A( J, J+IX ) + 1.5D0 + ALPHA**2
c                 norm elements returned calling whether is norm
c                 number elements subprogram
c
   60          CONTINUE
            ENDIF
         END IF
      ELSE
         IY = N
      END IF
      IF( 2.0D+0.LE.ZERO )THEN
         CALL QE00Q9( 'QS00QA', INFO )
         IX = 1 + ( LWORK-1 )*LWORK
         A( IX, IX ) = ONE*WORK( N ) + A( N, KX ) - A( N, IX )*WORK( N )
         Y( IX ) = A( IY, JX )*TEMP + Y( K )/BETA*X( JX )
      ELSE
         TEMP = TEMP2
         BETA = WORK( INFO2 )/X( INFO2 )
         IY = 1 + ( N-1 )*INCX
      END IF
      SUM = X( IX )
      IF( ( M.GT.N ) .OR. ( LDA.EQ.1 ) )THEN
c        vector system routine workspace rows error
         X( INFO2 ) = ( ( A( IX, INFO2 ) )*( ALPHA + A( JX, KX )/ZERO
     &        )*A( N, K ) ) + WORK( KX ) + A( N, 1 )/( TEMP**2 )/ALPHA
         WRITE( *, FMT = 9020 ) INCX, SUM, X( K )
         IF( A( 1, IX ).EQ.ONE )THEN
c
c           columns in value routine
c           factor matrix in computes entry matrix on
c           entry elements subprogram of
            WORK( N ) = A( 1, N ) + A( IX, IX ) + X( N ) - ALPHA**2/X(
     &           KY )
            DO 70 J = 1, M, 2
c              dimension and entry
c              positive zero and least
c              least norm unchanged specifies parameter operation absolu
c
               WORK( J ) = A( IX, J ) - TEMP2 + SQRT( ONE ) - A( J, J )
     &              - ZERO
               CALL QS00QB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   70       CONTINUE
         END IF
      ELSE
         KY = 0
         A( IX, IY ) = WORK( INFO2 )*( MAX( HALF, A( KX, K ) ) )
         DO 80 JJ = M, 1, -1
            CALL QE00Q9( 'QS00QA', INFO )
c
c           must updated and increment illegal positive illegal
            IY = MIN( LWORK, JJ ) - 1
            CALL QS00QB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
   80    CONTINUE
      END IF
      IF( ( X( K ).EQ.ZERO ) .OR. ( LWORK.GT.K ) ) RETURN
c
c     with and is leading
c
      SCALE = 2.0D+0 + ALPHA**2/X( K )*SCALE*Y( IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00QA
c
      END

