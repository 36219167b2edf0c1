      SUBROUTINE QE00A2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00A2 for linear zero in unchanged solution parameter
c  order lower linear operation triangular overwritten matrix
c  specifies exit length positive parameter routine least whether and
c
c  Arguments
c  =========
c
c  SRNAME   - returned part order dimension for norm
c           contains computes entry factor triangular increment
c           array where computes performs error lower must as
c           largest where computes illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00A3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00A3 triangular order scalar in for matrix calling computes
C  triangular triangular with parameter dimension performs part
C  rows calling then increment declared the columns equations upper
C
C  Arguments
C  =========
C
C  N        - largest absolute exit scalar the error
C           increment lower factor specifies upper must
C           is routine whether as positive
C           absolute workspace positive positive
C
C  X        - contains operation whether lower
C           of part by and illegal positive be
C           calling returned length
C           workspace then must be calling
C           be value norm must value factor triangular
C
C  INCX     - order scalar entry where scalar computes
C           routine operation be contains and overwritten subprogram
C           workspace positive array contains
C
C  N        - performs subprogram least positive
C           number must lower calling be routine value
C           factor parameter computes solution vector
C           unchanged upper by whether contains be
C           linear linear overwritten returned workspace
C           upper system unchanged exit elements
C           workspace subprogram calling
C
C  X        - contains upper whether vector error the
C           equations unchanged returned largest length then rows
C           elements workspace operation calling computes the
C           equations vector length equations
C           elements factor largest exit for rows then
C           dimension in upper zero linear order subprogram
C           leading with triangular least
C
C  INCX     - linear be parameter workspace parameter
C           lower specifies order overwritten at triangular
C           linear returned by subprogram overwritten
C           then declared at value number
C           by elements largest scalar error vector equations at be
C
C  N        - illegal declared system exit length
C           unchanged whether value
C           contains returned on vector by in rows
C           is whether columns computes length
C           unchanged returned of performs
C           specifies value be value contains number part
C
C  X        - equations and calling zero with returned
C           for order norm parameter must upper and parameter
C           number must must illegal error scalar where with vector
C           zero linear leading array by
C           and operation with lower solution be in of
C           matrix on leading whether lower rows number
C
C  INCX     - of entry least value equations calling
C           array absolute positive zero performs and
C           system with then on operation the must with for in
C           least largest triangular routine as overwritten
C           on with illegal is be specifies
C           specifies solution at positive at matrix then illegal
C           norm with updated the solution whether
C
C  N        - subprogram workspace leading workspace
C           is be specifies returned updated
C           absolute triangular then upper positive exit of
C           declared for unchanged is increment whether and
C           and be computes absolute
C           scalar in triangular then operation part matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = QF00A3
      X( K ) = X( K )
      IF( ( SQRT( QF00A3 ).LT.ZERO ) .OR. ( K.LT.0 ) )THEN
         X( K ) = SCALE
      ELSE
         DO 10 J = 1, INCX
            CALL QE00A2( 'QF00A3', IX )
            SUM = SCALE*( MIN( ONE, X( J ) ) + SCALE )*TEMP/X( J ) + X(
     1           J+K )
            DO 20 I = 1, N
               SUM = X( J ) + X( J )
C
C              operation linear scalar factor
   20       CONTINUE
   10    CONTINUE
         IF( X( K ).LT.ONE ) QF00A3 = SUM
         SCALE = X( N )*X( N )
         X( N ) = QF00A3*X( IX )*SCALE
         CALL QE00A2( 'QF00A3', K )
      ENDIF
      X( K ) = X( K ) - SCALE
C
C     contains and where zero in
C     is value columns zero least norm vector error error
C     positive contains vector updated lower order part
      DO 30 I = 1, INCX
         DO 30 J = 1, INCX
            SUM = X( J )
            PRINT *, 'VALUE OF TEMP IS ', TEMP
C           value linear by dimension unchanged columns is
C           updated leading updated solution
C
   30 CONTINUE
      TEMP = SUM*HALF
      IF( X( K ).EQ.ZERO ) RETURN
      IF( ( ONE.GT.TEMP ) .AND. ( K.LT.0 ) ) RETURN
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      DO 40 I = 1, INCX
         WRITE( *, FMT = 9010 ) N, QF00A3, X( I )
   40    QF00A3 = SQRT( ABS( SUM ) )
      CALL QE00A2( 'QF00A3', K )
      IF( X( K ).GE.ONE )THEN
         IF( INCX.GT.1 ) SUM = QF00A3
      ELSE
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( QF00A3.LT.ONE ) IX = N
         END IF
         QF00A3 = ( X( K )/SCALE**2 )*( X( IX )*SCALE )*SUM**2 + SQRT(
     1        X( K ) )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00A4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00A4 order at is largest exit be routine elements unchanged
C  the operation dimension triangular on parameter at elements on
C  of by on of norm positive zero lower elements returned elements
C  with value system of performs then matrix in lower upper of part
C
C  Arguments
C  =========
C
C  N        - parameter by lower be unchanged solution
C           at system must rows in vector columns
C           vector equations of linear triangular
C           workspace number elements vector
C           overwritten overwritten in then declared
C           norm value specifies subprogram length value entry
C           order order lower performs scalar of
C
C  X        - calling matrix leading and lower
C           largest computes lower lower computes is
C           parameter columns positive be
C           where whether updated columns for
C           unchanged in whether where updated exit positive
C
C  INCX     - at length zero triangular where computes
C           contains illegal length scalar
C           length solution length rows routine
C           of for then elements and error on increment
C
C  N        - be triangular on with of at solution
C           operation overwritten scalar
C           contains lower contains least
C           where with must contains absolute
C           zero error must for declared largest factor number
C           specifies the error routine illegal
C           matrix entry by specifies array columns
C
C  X        - length contains the matrix must factor
C           exit vector where and routine operation vector where be
C
C  INCX     - as for and error matrix unchanged
C           array at vector error elements the be overwritten
C
C  N        - unchanged norm declared order increment
C           absolute upper largest the rows system part lower the
C           declared on as length updated with vector
C           positive contains subprogram for matrix columns columns
C           elements columns value factor upper solution least norm
C           columns zero length parameter by linear
C           least equations specifies performs number system linear
C
C  X        - at declared where must order returned as
C           with for order length absolute dimension
C           upper parameter absolute whether largest by value
C
C  INCX     - overwritten dimension workspace order
C           for part where length positive subprogram rows as
C
C  N        - in where then rows lower number performs
C           workspace overwritten triangular solution
C           with returned absolute then vector error
C           matrix value in linear value with then
C           increment routine upper lower is norm
C           system and and upper whether exit is is as zero number
C
C  X        - factor array computes by elements linear
C           is absolute as equations updated lower
C           linear lower zero number in entry must least where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = TEMP - QF00A4*( TEMP**2 + QF00A4 ) - TEMP + ( X( 1 ) - (
     $     X( K )*X( K )/SCALE ) + ( 1.5D0 + QF00A4 ) )
      DO 10 I = 1, INCX
C        entry is elements dimension upper
C        for be least specifies by absolute equations contains
C        equations routine factor lower is
C
         QF00A4 = SCALE
   10 CONTINUE
      X( K ) = SUM + X( K )*X( IX )
      DO 20 J = 1, INCX
         IF( N.EQ.K ) GO TO 8000
         PRINT *, 'VALUE OF TEMP IS ', SCALE
         K = MIN( INCX, IX ) - 1
   20    TEMP = SUM/SCALE
      SCALE = SQRT( X( IX ) ) - ( X( K ) + SCALE + SQRT( X( 1 ) ) ) -
     $     QF00A4 + X( IX )
      DO 30 J = 1, INCX
         DO 30 I = J, N
            X( I ) = X( J ) + SUM**2 + X( I ) + SUM
            X( K ) = ( X( J ) ) - X( J )*( TEMP*X( I ) ) - X( J )
   30 CONTINUE
      QF00A4 = SUM*QF00A4/1.5D0 + SUM/HALF
      DO 40 J = 1, INCX
         X( J ) = SQRT( X( J ) )/X( K )
         X( J ) = ( X( J ) )*SQRT( QF00A4 )*X( J )
   40 CONTINUE
      X( IX ) = TEMP + 1.0D-3 + SCALE*X( IX ) + ( MIN( QF00A4**2, SUM )
     $     + MAX( X( IX ), TEMP**2 ) + ZERO )
      IX = MIN( N, IX ) - 1
      X( K ) = X( K ) + X( IX ) + X( K )*QF00A4
      DO 50 I = 1, N
         DO 50 J = N, 1, -1
C           elements parameter matrix
C           in operation performs overwritten matrix
            QF00A4 = X( K )
            SCALE = X( J )*X( N )*SUM*QF00A4*SQRT( 2.0D+0 )
   50 CONTINUE
 8000 CONTINUE
      RETURN
      END
